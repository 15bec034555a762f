#include "updates/WebAddresses.h"

#include "core/ModulePUB.h"
#include "platform/WebAddress.h"

namespace Module_Update {

QString UpdateSiteAddress(const platform::Services& services) {
    QString site = ModulePUB::GetSetting(services, UpdateSiteKey, DefaultUpdateSite).trimmed();
    while (site.endsWith(QLatin1Char('/')))
        site.chop(1);
    // A value mistyped by hand ("www.example.com") counts as missing: the launcher's own setting
    // never stops the launcher. The stored text stays for the user to mend.
    return platform::isWebSite(site) ? site : DefaultUpdateSite;
}

QString UpdatesPageAddress(const platform::Services& services) {
    return UpdateSiteAddress(services) + QLatin1String("/updates/");
}

QString WebApplicationAddress(const platform::Services& services) {
    return UpdateSiteAddress(services) + QLatin1String("/Tendro/");
}

QString SupportSiteAddress(const platform::Services& services) {
    return ModulePUB::GetSetting(services, SupportSiteKey, DefaultSupportSite).trimmed();
}

QString ContactPageAddress(const platform::Services& services) {
    return ModulePUB::GetSetting(services, ContactPageKey, DefaultContactPage).trimmed();
}

QString FaqPageAddress(const platform::Services& services) {
    return ModulePUB::GetSetting(services, FaqPageKey, DefaultFaqPage).trimmed();
}

} // namespace Module_Update
