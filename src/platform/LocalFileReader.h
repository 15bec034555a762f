#pragma once

#include "platform/FileReader.h"

namespace platform {

// Reads files from the local file system.
class LocalFileReader : public FileReader {
public:
    std::optional<QByteArray> readAll(const QString& path) const override;
};

} // namespace platform
