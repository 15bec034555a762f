#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Reads a file whole, behind one seam so that a test can make a read fail.
class FileReader {
public:
    virtual ~FileReader() = default;

    // The file's bytes; no value when it cannot be opened or read to its end.
    virtual std::optional<QByteArray> readAll(const QString& path) const = 0;
};

} // namespace platform
