#include "platform/ReplaceFile.h"

#include "platform/FileWriter.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Writes all of bytes. A write that goes out short is followed by another for the rest; one
// that makes no progress at all means the device has no room left.
int writeAll(FileWriter& writer, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        qint64 written = 0;
        const int error = writer.write(bytes.constData() + done, bytes.size() - done, written);
        if (error != 0)
            return error;
        if (written <= 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

} // namespace

QString systemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<QString> replaceFile(FileWriter& writer, const QString& path,
                                   const QByteArray& bytes) {
    QString temporary;
    if (const int error = writer.create(path, temporary))
        return systemErrorText(error);
    int error = writeAll(writer, bytes);
    if (error == 0)
        error = writer.flush();
    if (error == 0)
        error = writer.sync();
    if (error == 0) {
        error = writer.close();
        if (error == 0)
            error = writer.rename(temporary, path);
    } else {
        writer.close();
    }
    if (error == 0)
        return std::nullopt;
    writer.remove(temporary);
    return systemErrorText(error);
}

} // namespace platform
