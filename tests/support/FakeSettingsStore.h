#pragma once

#include "platform/SettingsStore.h"

#include <QMap>

// An in-memory settings store; keys and sections compare without regard to case.
class FakeSettingsStore : public platform::SettingsStore {
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const override {
        auto it = values.constFind(address(application, section, key));
        return it == values.constEnd() ? defaultValue : it.value();
    }
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override {
        ++writeCount;
        if (failWrites)
            return false;
        values.insert(address(application, section, key), value);
        return true;
    }
    bool contains(const QString& application, const QString& section, const QString& key) const {
        return values.contains(address(application, section, key));
    }
    static QString address(const QString& application, const QString& section, const QString& key) {
        return application + QLatin1Char('\n') + section.toLower() + QLatin1Char('\n') +
               key.toLower();
    }

    QMap<QString, QString> values;
    bool failWrites = false;
    int writeCount = 0;
};
