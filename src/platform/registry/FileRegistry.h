#pragma once

#include "HiveRegistry.h"
#include "WriteAccess.h"

#include <memory>

namespace platform {

// A registry kept in one file per hive in a folder ("HKLM.json" and so on). Every operation
// reads the hive's file afresh; every change replaces the file as a whole, atomically. A file
// that cannot be read counts as an empty hive; writes are refused where the folder or the file
// may not be written.
class FileRegistry : public HiveRegistry {
public:
    // The access answers whether a path may be written; none: the local file system's.
    explicit FileRegistry(const QString& folder, std::unique_ptr<WriteAccess> access = nullptr);

    QString hiveFile(Hive hive) const;

protected:
    RegistryNode loadHive(Hive hive) const override;
    bool storeHive(Hive hive, const RegistryNode& root) override;
    bool writable(Hive hive) const override;

private:
    QString m_folder;
    std::unique_ptr<WriteAccess> m_access;
};

} // namespace platform
