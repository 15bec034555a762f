#pragma once

#include "platform/FileWriter.h"
#include "platform/SettingsStore.h"

#include <memory>

namespace platform {

// The settings store on disk: one INI file per application name in one folder, the section and
// key inside it. Every read looks at the file as it is now; every write that changes a value
// replaces the file as a whole, atomically (replaceFile): on any failure the file stays as it
// was. A file that cannot be parsed, or is larger than 8 MB, is renamed aside (never
// overwritten) and the values start from their defaults.
class IniSettingsStore : public SettingsStore {
public:
    // The writer makes the file system's calls; none: the real file system's.
    explicit IniSettingsStore(QString folder, std::unique_ptr<FileWriter> writer = nullptr);

    // The per-user configuration folder the running program keeps its settings in.
    static QString defaultFolder();

    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    bool writeValues(const QString& application, const QString& section,
                     const QList<SettingsValue>& values) override;
    SettingsFailure lastFailure() const override;

    // The file that holds an application's values; empty when the name cannot be a file name.
    QString filePath(const QString& application) const;

private:
    bool fail(const QString& file, const QString& reason);

    QString folder;
    std::unique_ptr<FileWriter> writer;
    SettingsFailure failure;
};

} // namespace platform
