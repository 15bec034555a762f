#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform {

// The four words of a file's fixed version record.
struct FixedFileVersion {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 build = 0;
    quint16 privatePart = 0;
};

// Reads the version record a program file carries.
class FileVersion {
public:
    virtual ~FileVersion() = default;

    // No value when the file cannot be read or carries no version record.
    virtual std::optional<FixedFileVersion> read(const QString& path) const = 0;
};

} // namespace platform
