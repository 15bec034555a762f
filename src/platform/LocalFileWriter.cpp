#include "platform/LocalFileWriter.h"

#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The error number of a call that failed; a call that failed without one counts as an I/O error.
int lastError() {
    return errno != 0 ? errno : EIO;
}

} // namespace

LocalFileWriter::~LocalFileWriter() {
    if (file)
        std::fclose(file);
}

int LocalFileWriter::create(const QString& target, QString& temporary) {
    if (file)
        return EBUSY;
    const QByteArray targetName = QFile::encodeName(target);
    QByteArray name = targetName + ".XXXXXX";
    errno = 0;
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    // The temporary file is made private; the file it replaces keeps the permissions it had, and
    // a new one gets those any new file of the user gets.
    struct stat existing {};
    if (::stat(targetName.constData(), &existing) == 0) {
        ::fchmod(descriptor, existing.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(descriptor, 0666 & ~mask);
    }
    file = ::fdopen(descriptor, "wb");
    if (!file) {
        const int error = lastError();
        ::close(descriptor);
        ::unlink(name.constData());
        return error;
    }
    temporary = QFile::decodeName(name);
    return 0;
}

int LocalFileWriter::write(const char* data, qint64 size, qint64& written) {
    written = 0;
    if (!file)
        return EBADF;
    errno = 0;
    written = static_cast<qint64>(std::fwrite(data, 1, static_cast<std::size_t>(size), file));
    return written < size && std::ferror(file) ? lastError() : 0;
}

int LocalFileWriter::flush() {
    if (!file)
        return EBADF;
    errno = 0;
    return std::fflush(file) == 0 ? 0 : lastError();
}

int LocalFileWriter::sync() {
    if (!file)
        return EBADF;
    errno = 0;
    return ::fsync(::fileno(file)) == 0 ? 0 : lastError();
}

int LocalFileWriter::close() {
    if (!file)
        return EBADF;
    errno = 0;
    const int result = std::fclose(file);
    file = nullptr;
    return result == 0 ? 0 : lastError();
}

int LocalFileWriter::rename(const QString& from, const QString& to) {
    errno = 0;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
               ? 0
               : lastError();
}

int LocalFileWriter::remove(const QString& path) {
    errno = 0;
    return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : lastError();
}

} // namespace platform
