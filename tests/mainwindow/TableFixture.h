/*
 * Stores the launcher path and the language code, writes the table bytes exactly as given, then
 * returns what Module_Language::LoadLanguage reports. The caller supplies the line ends. False
 * also comes back when the table file cannot be opened for writing.
 */
#pragma once

#include "TestServices.h"
#include "core/ModulePUB.h"
#include "localisation/Module_Language.h"

#include <QDir>
#include <QFile>

// Writes a string table for the language code into the test's launcher folder and loads it.
inline bool LoadTestTable(TestServices& ts, const QByteArray& table,
                          const QString& code = QStringLiteral("IT")) {
    ts.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                      QStringLiteral("Path"), ts.folder.path() + QStringLiteral("/Benchlight.exe"));
    QDir(ts.folder.path()).mkpath(QStringLiteral("Language"));
    QFile file(ts.folder.path() + QStringLiteral("/Language/Benchlight_") + code +
               QStringLiteral(".csv"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(table);
    // Closing flushes buffered bytes, so the loader finds the table whole.
    file.close();
    ts.run.CurrentLanguage = code;
    return Module_Language::LoadLanguage(ts.services, code);
}
