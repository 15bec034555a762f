#pragma once

#include "platform/Internet.h"
#include "platform/SettingsStore.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform {
struct Services;
}

// Shared helper routines and the access to the launcher's own settings.
namespace ModulePUB {

// The launcher's settings live under this application name and section.
inline const QString SettingsApplication = QStringLiteral("Karnelo Benchlight");
inline const QString SettingsSection = QStringLiteral("Settings");

QString GetSetting(const platform::Services& services, const QString& key,
                   const QString& defaultValue = QString());
bool SaveSetting(const platform::Services& services, const QString& key, const QString& value);
// Stores several settings in one write: all of them or none, new keys in the order given.
bool SaveSettings(const platform::Services& services, const QList<platform::SettingsValue>& values);

// True when the path is not empty and names an existing ordinary (not hidden) file.
bool FileExists(const QString& path);
// How long DownloadFile waits for the whole answer.
inline constexpr int DownloadTimeoutMs = 30000;

// Fetches address into path in the background; done(true) only for a complete answer of status
// 200 of at most maxBytes, which then replaces the file. Anything else leaves the file as it was.
// done runs from the event loop on behalf of receiver, the object that asked: never once it is
// gone, and its end aborts the download.
void DownloadFile(const platform::Services& services, const QString& address, const QString& path,
                  QObject* receiver, std::function<void(bool)> done,
                  int timeoutMs = DownloadTimeoutMs,
                  qint64 maxBytes = platform::Internet::DefaultMaxBytes);
// The leading decimal number of value as text with every "," read as "."; no value when the
// value cannot be turned into text.
std::optional<double> ValNumber(const QVariant& value);
// The leading decimal number of a text.
double LeadingNumber(const QString& text);

} // namespace ModulePUB
