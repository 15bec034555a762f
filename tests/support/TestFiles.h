#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Files a test lays out in its temporary folders.
namespace TestFiles {

// Writes bytes to path, replacing the file and making its folder first; false when that failed.
inline bool WriteFile(const QString& path, const QByteArray& bytes = {}) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The bytes of the file at path; "<missing>" when it cannot be read, so that a missing file never
// passes for an empty one.
inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The first bytes of a Windows executable, as the control kit's own binary files begin.
inline QByteArray ExecutableStart() {
    static constexpr char start[] = "MZ\x90\0\x03\0\0\0\x04\0\0\0\xFF\xFF\0\0\xB8\0\0\0"
                                    "This program cannot be run in DOS mode.\r\r\n$";
    return QByteArray(start, sizeof(start) - 1);
}

// Writes a script that the real shell can start, executable by its owner only.
inline bool WriteExecutable(const QString& path, const QByteArray& script = "#!/bin/sh\nexit 0\n") {
    return WriteFile(path, script) &&
           QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace TestFiles
