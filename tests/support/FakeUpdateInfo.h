#pragma once

#include "updates/UpdateInfoService.h"

#include <QStringList>

// A scripted update component that records the calls made on it. A name in failing makes that
// operation fail.
class FakeUpdateInfo : public UpdateInfoService {
public:
    bool ShowInformation() override { return record("ShowInformation"); }
    std::optional<bool> TestConnection() override { return answer("TestConnection", connected); }
    bool Init(const QString& productCode, const QString& language, const QString& site) override {
        initArguments = {productCode, language, site};
        return record("Init");
    }
    bool Refresh() override { return record("Refresh"); }
    bool SetVersion(const QString& v) override {
        version = v;
        return record("SetVersion");
    }
    std::optional<bool> UpdateAvailable() override { return answer("UpdateAvailable", available); }
    std::optional<QString> PackageUrl() override { return answer("PackageUrl", packageUrl); }
    std::optional<bool> MinorUpgrade() override { return answer("MinorUpgrade", minor); }
    std::optional<QString> NewVersion() override { return answer("NewVersion", newVersion); }

    QStringList calls;
    QStringList failing;
    QStringList initArguments;
    QString version;
    bool connected = true;
    bool available = false;
    bool minor = false;
    QString packageUrl;
    QString newVersion;

private:
    bool record(const QString& name) {
        calls.append(name);
        return !failing.contains(name);
    }
    template <typename T> std::optional<T> answer(const QString& name, const T& value) {
        if (!record(name))
            return std::nullopt;
        return value;
    }
};
