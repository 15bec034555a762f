/*
 * Maps each hive to a JSON file in one folder and supplies the loading, storing and write check
 * that HiveRegistry's operations build on. Nothing is cached between calls.
 */
#include "FileRegistry.h"
#include "LocalWriteAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace platform {

namespace {

// Hive files larger than this are not read: the stand-in holds a handful of keys.
constexpr qint64 MaxHiveFileSize = 16 * 1024 * 1024;

QString hiveName(Registry::Hive hive) {
    switch (hive) {
    case Registry::Hive::ClassesRoot:
        return QStringLiteral("HKCR");
    case Registry::Hive::CurrentUser:
        return QStringLiteral("HKCU");
    case Registry::Hive::LocalMachine:
        return QStringLiteral("HKLM");
    case Registry::Hive::Users:
        return QStringLiteral("HKU");
    case Registry::Hive::CurrentConfig:
        return QStringLiteral("HKCC");
    case Registry::Hive::DynData:
        return QStringLiteral("HKDD");
    }
    return QString();
}

} // namespace

FileRegistry::FileRegistry(const QString& folder, std::unique_ptr<WriteAccess> access)
    : m_folder(folder),
      m_access(access ? std::move(access) : std::make_unique<LocalWriteAccess>()) {}

QString FileRegistry::hiveFile(Hive hive) const {
    return m_folder + QLatin1Char('/') + hiveName(hive) + QStringLiteral(".json");
}

// A missing file fails to open, and text that is not valid JSON yields an empty object, so both
// give an empty node.
RegistryNode FileRegistry::loadHive(Hive hive) const {
    QFile file(hiveFile(hive));
    if (file.size() > MaxHiveFileSize || !file.open(QIODevice::ReadOnly))
        return RegistryNode{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return RegistryNode::fromJson(document.object());
}

bool FileRegistry::storeHive(Hive hive, const RegistryNode& root) {
    if (!QDir().mkpath(m_folder))
        return false;
    // QSaveFile writes to a temporary file that commit() puts in place of the old one. A failed
    // write makes commit() return false and leaves the old file as it was, so the result of
    // write() needs no check of its own.
    QSaveFile file(hiveFile(hive));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(root.toJson()).toJson(QJsonDocument::Indented));
    return file.commit();
}

bool FileRegistry::writable(Hive hive) const {
    const QFileInfo file(hiveFile(hive));
    // The folder must be writable too, as the replacement is created in it.
    if (file.exists())
        return m_access->mayWrite(file.filePath()) && m_access->mayWrite(m_folder);
    // A folder still to be made is writable when its nearest existing parent is.
    QFileInfo folder(m_folder);
    // With only "/a" present, "/a/b/c" climbs to "/a/b" and then "/a". A root is its own parent,
    // which ends the climb.
    while (!folder.exists()) {
        const QString parent = folder.absolutePath();
        if (parent == folder.absoluteFilePath())
            return false;
        folder = QFileInfo(parent);
    }
    // The climb may end at a plain file, which cannot hold a folder.
    return folder.isDir() && m_access->mayWrite(folder.absoluteFilePath());
}

} // namespace platform
