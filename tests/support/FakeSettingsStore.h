#pragma once

#include "platform/SettingsStore.h"

#include <QMap>

// An in-memory settings store; keys and sections compare without regard to case. Like the store
// on disk, a write of values all stored the same already writes nothing, and a failed write
// changes nothing.
class FakeSettingsStore : public platform::SettingsStore {
public:
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const override {
        auto it = values.constFind(address(application, section, key));
        return it == values.constEnd() ? defaultValue : it.value();
    }
    bool writeValues(const QString& application, const QString& section,
                     const QList<platform::SettingsValue>& entries) override {
        bool changed = false;
        for (const platform::SettingsValue& entry : entries) {
            const auto it = values.constFind(address(application, section, entry.key));
            changed = changed || it == values.constEnd() || it.value() != entry.value;
        }
        if (!changed)
            return true;
        ++writeCount;
        writes.append(entries);
        if (failWrites) {
            failure = {application + QStringLiteral(".ini"), failReason};
            return false;
        }
        for (const platform::SettingsValue& entry : entries)
            values.insert(address(application, section, entry.key), entry.value);
        return true;
    }
    platform::SettingsFailure lastFailure() const override { return failure; }

    bool contains(const QString& application, const QString& section, const QString& key) const {
        return values.contains(address(application, section, key));
    }
    static QString address(const QString& application, const QString& section, const QString& key) {
        return application + QLatin1Char('\n') + section.toLower() + QLatin1Char('\n') +
               key.toLower();
    }

    QMap<QString, QString> values;
    bool failWrites = false;
    QString failReason = QStringLiteral("No space left on device");
    // The writes that had something to change, each with its values in order.
    int writeCount = 0;
    QList<QList<platform::SettingsValue>> writes;
    platform::SettingsFailure failure;
};
