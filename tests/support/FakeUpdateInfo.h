#pragma once

#include "updates/UpdateInfoService.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

// A scripted update component that records the calls made on it. A name in failing makes that
// operation fail. The operations that ask the network answer at once, or, with holdAnswers set,
// only when answerHeld() is called; an answer never reaches a requester that is gone.
class FakeUpdateInfo : public UpdateInfoService {
public:
    bool ShowInformation(QObject*) override { return record("ShowInformation"); }
    void TestConnection(QObject* requester,
                        std::function<void(std::optional<bool>)> done) override {
        const auto connection = answer("TestConnection", connected);
        reply(requester, [done = std::move(done), connection] { done(connection); });
    }
    bool Init(const QString& productCode, const QString& language, const QString& site) override {
        initArguments = {productCode, language, site};
        return record("Init");
    }
    void Refresh(QObject* requester, std::function<void(bool)> done) override {
        const bool refreshed = record("Refresh");
        reply(requester, [done = std::move(done), refreshed] { done(refreshed); });
    }
    bool SetVersion(const QString& v) override {
        version = v;
        return record("SetVersion");
    }
    std::optional<bool> UpdateAvailable() override { return answer("UpdateAvailable", available); }
    std::optional<QString> PackageUrl() override { return answer("PackageUrl", packageUrl); }
    std::optional<bool> MinorUpgrade() override { return answer("MinorUpgrade", minor); }
    std::optional<QString> NewVersion() override { return answer("NewVersion", newVersion); }

    // Gives the held answers, in the order they were asked for.
    void answerHeld() {
        const auto answers = std::move(held);
        held.clear();
        for (const auto& [requester, deliver] : answers)
            if (requester)
                deliver();
    }

    QStringList calls;
    QStringList failing;
    QStringList initArguments;
    QString version;
    bool connected = true;
    bool available = false;
    bool minor = false;
    QString packageUrl;
    QString newVersion;
    bool holdAnswers = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> held;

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
    void reply(QObject* requester, std::function<void()> deliver) {
        if (holdAnswers)
            held.append({QPointer<QObject>(requester), std::move(deliver)});
        else
            deliver();
    }
};
