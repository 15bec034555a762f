#pragma once

#include <QString>

// The maker's web addresses that the HELP menu opens.
namespace WebAddresses {

inline const QString MakerSite = QStringLiteral("https://www.karnelo.com");
// The maker's on-line page below the site.
inline const QString OnLinePath = QStringLiteral("/Tendro");

} // namespace WebAddresses
