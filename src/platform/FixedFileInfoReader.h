#pragma once

#include "FileVersion.h"

namespace platform {

// Reads the fixed version record that a Windows program file (.exe, .dll, .ocx) carries in its
// version resource. Files without one, such as this platform's own programs, have no version.
class FixedFileInfoReader : public FileVersion {
public:
    std::optional<FixedFileVersion> read(const QString& path) const override;

    // The record found in the bytes of a file, for callers that already hold them.
    static std::optional<FixedFileVersion> fromBytes(const QByteArray& bytes);
};

} // namespace platform
