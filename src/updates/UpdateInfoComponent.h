#pragma once

#include "platform/Services.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdateManifest.h"

#include <QUrl>

// The update-information component: reads the product's update manifest from the maker's site
// (<site>/updates/<product code>.json, docs/update-manifest.md) and compares its version with the
// launcher's. A failed or refused read leaves the "no update" state.
class UpdateInfoComponent : public UpdateInfoService {
public:
    struct TimeOuts {
        int refreshMs = 15000;
        int connectionMs = 5000;
    };
    static constexpr qint64 MaxManifestBytes = 64 * 1024;

    explicit UpdateInfoComponent(const platform::Services& services);
    UpdateInfoComponent(const platform::Services& services, TimeOuts timeOuts);

    bool ShowInformation() override;
    std::optional<bool> TestConnection() override;
    bool Init(const QString& productCode, const QString& language,
              const QString& siteAddress) override;
    bool Refresh() override;
    bool SetVersion(const QString& version) override;
    std::optional<bool> UpdateAvailable() override;
    std::optional<QString> PackageUrl() override;
    std::optional<bool> MinorUpgrade() override;
    std::optional<QString> NewVersion() override;

    // Where Refresh reads the manifest; empty until Init has been given usable values.
    QUrl ManifestAddress() const;

private:
    bool isNewer() const;
    QString informationText() const;

    platform::Services services;
    TimeOuts timeOuts;
    QString productCode;
    QString language;
    QString site;
    QString installedText;
    std::optional<core::FourPartVersion> installed;
    std::optional<UpdateManifest> manifest;
    bool siteReached = false;
    bool refreshing = false;
};
