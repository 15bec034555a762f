/*
 * Reads a whole file into memory; an empty file gives an empty array.
 */
#include "platform/LocalFileReader.h"

#include <QFile>

namespace platform {

std::optional<QByteArray> LocalFileReader::readAll(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // Bytes read before an error are dropped.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace platform
