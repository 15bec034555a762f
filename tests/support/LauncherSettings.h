#pragma once

#include <QString>

// Where the launcher keeps its settings: the application name, its section and its file.
namespace LauncherSettings {

inline const QString App = QStringLiteral("Karnelo Benchlight");
inline const QString Section = QStringLiteral("Settings");
inline const QString FileName = App + QStringLiteral(".ini");

} // namespace LauncherSettings
