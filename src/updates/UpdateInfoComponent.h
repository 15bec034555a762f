#pragma once

#include "platform/Internet.h"
#include "platform/Services.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdateManifest.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

// The update-information component: reads the product's update manifest from the maker's site
// (<site>/updates/<product code>.json, docs/update-manifest.md) and compares its version with the
// launcher's. Only a manifest read whole and accepted replaces what an earlier one said; a failed
// or refused read keeps it. The component's end aborts its requests.
class UpdateInfoComponent : public QObject, public UpdateInfoService {
public:
    struct TimeOuts {
        int refreshMs = 15000;
        int connectionMs = 5000;
    };
    static constexpr qint64 MaxManifestBytes = 64 * 1024;

    explicit UpdateInfoComponent(const platform::Services& services);
    UpdateInfoComponent(const platform::Services& services, TimeOuts timeOuts);

    bool ShowInformation(QObject* requester) override;
    void TestConnection(QObject* requester, std::function<void(std::optional<bool>)> done) override;
    bool Init(const QString& productCode, const QString& language,
              const QString& siteAddress) override;
    void Refresh(QObject* requester, std::function<void(bool)> done) override;
    bool SetVersion(const QString& version) override;
    std::optional<bool> UpdateAvailable() override;
    std::optional<QString> PackageUrl() override;
    std::optional<bool> MinorUpgrade() override;
    std::optional<QString> NewVersion() override;

    // Where Refresh reads the manifest; empty until Init has been given usable values.
    QUrl ManifestAddress() const;

private:
    // Sends the manifest request; what done is given says whether the manifest was taken.
    platform::HttpCall* startRefresh(QObject* requester, std::function<void(bool)> done);
    bool takeManifest(const platform::HttpResult& answer);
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
    // The refresh whose answer is to be presented; one at a time.
    QPointer<platform::HttpCall> informationCall;
};
