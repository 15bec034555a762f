#pragma once

#include <QString>

namespace platform {
struct Services;
}

// The maker's web addresses. Each is a setting of the launcher with a built-in default, so that
// an installation (or a test) can point the launcher elsewhere.
namespace Module_Update {

inline const QString UpdateSiteKey = QStringLiteral("UpdateSite");
inline const QString SupportSiteKey = QStringLiteral("SupportSite");
inline const QString ContactPageKey = QStringLiteral("ContactPage");
inline const QString FaqPageKey = QStringLiteral("FaqPage");

inline const QString DefaultUpdateSite = QStringLiteral("https://www.karnelo.example");
inline const QString DefaultSupportSite = QStringLiteral("https://support.karnelo.example/");
inline const QString DefaultContactPage = QStringLiteral("https://www.karnelo.example/contact/");
inline const QString DefaultFaqPage = QStringLiteral("https://www.karnelo.example/faq/");

// The maker's site, as handed to the update component, without trailing "/": the stored one
// when it is an http or https site without query or fragment, otherwise the default.
QString UpdateSiteAddress(const platform::Services& services);
// The site's updates page and its web-application page.
QString UpdatesPageAddress(const platform::Services& services);
QString WebApplicationAddress(const platform::Services& services);
QString SupportSiteAddress(const platform::Services& services);
QString ContactPageAddress(const platform::Services& services);
QString FaqPageAddress(const platform::Services& services);

} // namespace Module_Update
