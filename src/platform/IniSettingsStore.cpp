#include "platform/IniSettingsStore.h"

#include "platform/IniDocument.h"
#include "platform/LocalFileWriter.h"
#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
// when it is there but could not be read or set aside, so that a write never clobbers it; reason
// then says why.
LoadState load(const QString& path, IniDocument& document, QString* reason = nullptr) {
    document = IniDocument();
    QFile file(path);
    if (!file.exists())
        return LoadState::Loaded;
    const auto unreadable = [&](const QString& why) {
        if (reason)
            *reason = why;
        return LoadState::Unreadable;
    };
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(file.errorString());
    if (file.size() > MaxFileSize) {
        file.close();
        return keepAside(path) ? LoadState::Loaded
                               : unreadable(QStringLiteral("damaged and cannot be set aside"));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(file.errorString());
    file.close();
    if (auto parsed = IniDocument::parse(bytes)) {
        document = std::move(*parsed);
        return LoadState::Loaded;
    }
    return keepAside(path) ? LoadState::Loaded
                           : unreadable(QStringLiteral("damaged and cannot be set aside"));
}

} // namespace

IniSettingsStore::IniSettingsStore(QString folder, std::unique_ptr<FileWriter> writer)
    : folder(std::move(folder)),
      writer(writer ? std::move(writer) : std::make_unique<LocalFileWriter>()) {}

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

bool IniSettingsStore::writeValues(const QString& application, const QString& section,
                                   const QList<SettingsValue>& values) {
    const QString path = filePath(application);
    if (path.isEmpty())
        return fail(application, QStringLiteral("not a name a settings file can have"));
    IniDocument document;
    QString reason;
    if (load(path, document, &reason) != LoadState::Loaded)
        return fail(path, reason);
    bool changed = false;
    for (const SettingsValue& entry : values) {
        const std::optional<QString> stored = document.value(section, entry.key);
        if (stored && *stored == entry.value)
            continue;
        document.setValue(section, entry.key, entry.value);
        changed = true;
    }
    // Nothing to change is nothing to write: that works on a full disk too.
    if (!changed)
        return true;
    // A folder that cannot be made shows as the reason the file cannot be created in it.
    QDir().mkpath(folder);
    if (const std::optional<QString> error = replaceFile(*writer, path, document.serialize()))
        return fail(path, *error);
    return true;
}

SettingsFailure IniSettingsStore::lastFailure() const {
    return failure;
}

bool IniSettingsStore::fail(const QString& file, const QString& reason) {
    failure = {file, reason};
    return false;
}

} // namespace platform
