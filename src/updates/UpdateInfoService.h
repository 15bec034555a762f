#pragma once

#include <QString>
#include <functional>
#include <optional>

class QObject;

// The update-information component: for the launcher's product code and version it knows whether
// a newer version exists and where its package lies. Every operation can fail: a failed call
// gives false, or no value for the questions; callers decide what a failure means.
//
// The operations that ask the network answer later: done runs once the answer (or its time-out)
// is in, which may be before the call returns, on behalf of requester, the object that asked:
// never once requester is gone, whose end aborts the request.
class UpdateInfoService {
public:
    virtual ~UpdateInfoService() = default;

    // Presents the update information to requester's user once it has been refreshed; false when
    // nothing will be presented.
    virtual bool ShowInformation(QObject* requester) = 0;
    // done(true): the internet connection works.
    virtual void TestConnection(QObject* requester,
                                std::function<void(std::optional<bool>)> done) = 0;
    virtual bool Init(const QString& productCode, const QString& language,
                      const QString& siteAddress) = 0;
    // Learns the newest known state; done(false) when it could not, and what was known stays.
    virtual void Refresh(QObject* requester, std::function<void(bool)> done) = 0;
    virtual bool SetVersion(const QString& version) = 0;
    virtual std::optional<bool> UpdateAvailable() = 0;
    virtual std::optional<QString> PackageUrl() = 0;
    virtual std::optional<bool> MinorUpgrade() = 0;
    virtual std::optional<QString> NewVersion() = 0;
};
