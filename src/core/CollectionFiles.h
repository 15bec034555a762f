#pragma once

#include <QString>

// Where the collection's files lie around the launcher's folder. The collection was named on a
// file system that ignores case, so each is found without regard to the case of its name: the
// exact name wins, then the first match in name order; with no match the path comes back as the
// collection names it.
namespace CollectionFiles {

// <launcher folder>/<stem>/<stem>.exe
QString ToolExecutable(const QString& launcherFolder, const QString& stem);
// <launcher folder>/benchlight.ico
QString ApplicationIcon(const QString& launcherFolder);
// <launcher folder>/Norme/Trevalda.chm
QString StandardsHelpFile(const QString& launcherFolder);
// <launcher folder>/Language
QString LanguageFolder(const QString& launcherFolder);
// <launcher folder>/Language/<stem>_<code>.csv
QString StringTableFile(const QString& launcherFolder, const QString& stem, const QString& code);
// <launcher folder>/Help/<stem>_<code>.chm
QString HelpFile(const QString& launcherFolder, const QString& stem, const QString& code);
// <launcher folder>/upd.exe
QString Updater(const QString& launcherFolder);
// <launcher folder>/news.txt
QString NewsFile(const QString& launcherFolder);
// <launcher folder>/../Styles18/, with its trailing "/"
QString StylesFolder(const QString& launcherFolder);
// <styles folder>Style.txt; stylesFolder ends in "/"
QString StyleFile(const QString& stylesFolder);
// <styles folder><library>
QString StyleLibrary(const QString& stylesFolder, const QString& library);

} // namespace CollectionFiles
