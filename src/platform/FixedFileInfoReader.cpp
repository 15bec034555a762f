#include "FixedFileInfoReader.h"

#include <QFile>
#include <QtEndian>

namespace platform {

namespace {

// Version records sit in the resources of files far below this size.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;
// The record begins with this signature and the structure version 1.0.
constexpr quint32 Signature = 0xFEEF04BD;
constexpr quint32 StructVersion = 0x00010000;
// Signature, structure version, then the file version as two 32-bit halves.
constexpr qsizetype RecordPrefix = 16;

} // namespace

std::optional<FixedFileVersion> FixedFileInfoReader::fromBytes(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    // The record is 32-bit aligned inside the resource.
    for (qsizetype at = 0; at + RecordPrefix <= bytes.size(); at += 4) {
        if (qFromLittleEndian<quint32>(data + at) != Signature ||
            qFromLittleEndian<quint32>(data + at + 4) != StructVersion)
            continue;
        const quint32 high = qFromLittleEndian<quint32>(data + at + 8);
        const quint32 low = qFromLittleEndian<quint32>(data + at + 12);
        return FixedFileVersion{quint16(high >> 16), quint16(high & 0xFFFF), quint16(low >> 16),
                                quint16(low & 0xFFFF)};
    }
    return std::nullopt;
}

std::optional<FixedFileVersion> FixedFileInfoReader::read(const QString& path) const {
    QFile file(path);
    if (file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromBytes(file.readAll());
}

} // namespace platform
