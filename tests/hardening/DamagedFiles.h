#pragma once

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

// Damaged inputs shared by the readers' tests, made in the test's temporary folder.
namespace DamagedFiles {

inline constexpr qint64 Megabyte = 1024 * 1024;

// The same bytes on every run, so that a failure can be repeated.
inline QByteArray binary(qint64 size, quint32 seed = 26) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

// Writes head, then count copies of line to path without holding them all in memory at once.
inline bool writeRepeated(const QString& path, const QByteArray& head, const QByteArray& line,
                          qint64 count) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    const qint64 perBlock = qMax<qint64>(1, Megabyte / qMax<qint64>(1, line.size()));
    const QByteArray block = line.repeated(perBlock);
    for (qint64 written = 0; written < count; written += perBlock) {
        const QByteArray& part =
            count - written >= perBlock ? block : line.repeated(count - written);
        if (file.write(part) != part.size())
            return false;
    }
    return true;
}

} // namespace DamagedFiles
