#pragma once

#include "platform/SettingsStore.h"

namespace platform {

// The settings store on disk: one INI file per application name in one folder, the section and
// key inside it. Every read looks at the file as it is now; every write replaces the file as a
// whole, atomically. A file that cannot be parsed, or is larger than 8 MB, is renamed aside
// (never overwritten) and the values start from their defaults.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(QString folder);

    // The per-user configuration folder the running program keeps its settings in.
    static QString defaultFolder();

    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    // The file that holds an application's values; empty when the name cannot be a file name.
    QString filePath(const QString& application) const;

private:
    QString folder;
};

} // namespace platform
