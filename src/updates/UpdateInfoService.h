#pragma once

#include <QString>
#include <optional>

// The update-information component: for the launcher's product code and version it knows whether
// a newer version exists and where its package lies. Every operation can fail: a failed call
// gives false, or no value for the questions; callers decide what a failure means.
class UpdateInfoService {
public:
    virtual ~UpdateInfoService() = default;

    // Presents the update information to the user.
    virtual bool ShowInformation() = 0;
    // True: the internet connection works.
    virtual std::optional<bool> TestConnection() = 0;
    virtual bool Init(const QString& productCode, const QString& language,
                      const QString& siteAddress) = 0;
    // Learns the newest known state; waits without freezing the window.
    virtual bool Refresh() = 0;
    virtual bool SetVersion(const QString& version) = 0;
    virtual std::optional<bool> UpdateAvailable() = 0;
    virtual std::optional<QString> PackageUrl() = 0;
    virtual std::optional<bool> MinorUpgrade() = 0;
    virtual std::optional<QString> NewVersion() = 0;
};
