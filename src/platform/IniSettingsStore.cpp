#include "platform/IniSettingsStore.h"

#include "platform/IniDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {

enum class LoadState { Loaded, Unreadable };

// Far beyond what the launcher and its updater ever store: a larger file is damage, read no
// further, so that no file can hold up the start or fill the memory.
constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

// Moves a damaged file out of the way under a name no other file has; false when it stays.
bool keepAside(const QString& path) {
    for (int n = 1; n < 1000; ++n) {
        const QString aside =
            path + QStringLiteral(".damaged") + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
        if (!QFileInfo::exists(aside))
            return QFile::rename(path, aside);
    }
    return false;
}

// The document in path: empty when the file is missing, or damaged and set aside. Unreadable
// when it is there but could not be read or set aside, so that a write never clobbers it.
LoadState load(const QString& path, IniDocument& document) {
    document = IniDocument();
    QFile file(path);
    if (!file.exists())
        return LoadState::Loaded;
    if (!file.open(QIODevice::ReadOnly))
        return LoadState::Unreadable;
    if (file.size() > MaxFileSize) {
        file.close();
        return keepAside(path) ? LoadState::Loaded : LoadState::Unreadable;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return LoadState::Unreadable;
    file.close();
    if (auto parsed = IniDocument::parse(bytes)) {
        document = std::move(*parsed);
        return LoadState::Loaded;
    }
    return keepAside(path) ? LoadState::Loaded : LoadState::Unreadable;
}

} // namespace

IniSettingsStore::IniSettingsStore(QString folder) : folder(std::move(folder)) {}

QString IniSettingsStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString IniSettingsStore::filePath(const QString& application) const {
    if (application.isEmpty() || application.startsWith(QLatin1Char('.')) ||
        application.contains(QLatin1Char('/')) || application.contains(QLatin1Char('\\')))
        return {};
    for (const QChar c : application)
        if (c.unicode() < 0x20)
            return {};
    return folder + QLatin1Char('/') + application + QStringLiteral(".ini");
}

QString IniSettingsStore::read(const QString& application, const QString& section,
                               const QString& key, const QString& defaultValue) const {
    const QString path = filePath(application);
    IniDocument document;
    if (path.isEmpty() || load(path, document) != LoadState::Loaded)
        return defaultValue;
    return document.value(section, key).value_or(defaultValue);
}

bool IniSettingsStore::write(const QString& application, const QString& section, const QString& key,
                             const QString& value) {
    const QString path = filePath(application);
    IniDocument document;
    if (path.isEmpty() || load(path, document) != LoadState::Loaded)
        return false;
    document.setValue(section, key, value);
    if (!QDir().mkpath(folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = document.serialize();
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace platform
