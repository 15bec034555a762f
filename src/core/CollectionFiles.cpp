#include "core/CollectionFiles.h"

#include "core/FileNames.h"

#include <QDir>

namespace CollectionFiles {

namespace {

QString Below(const QString& launcherFolder, const QString& relative) {
    return core::findFileNoCase(launcherFolder + QLatin1Char('/') + relative);
}

} // namespace

QString ToolExecutable(const QString& launcherFolder, const QString& stem) {
    return Below(launcherFolder, stem + QLatin1Char('/') + stem + QStringLiteral(".exe"));
}

QString ApplicationIcon(const QString& launcherFolder) {
    return Below(launcherFolder, QStringLiteral("benchlight.ico"));
}

QString StandardsHelpFile(const QString& launcherFolder) {
    return Below(launcherFolder, QStringLiteral("Norme/Trevalda.chm"));
}

QString LanguageFolder(const QString& launcherFolder) {
    return Below(launcherFolder, QStringLiteral("Language"));
}

QString StringTableFile(const QString& launcherFolder, const QString& stem, const QString& code) {
    return Below(launcherFolder, QStringLiteral("Language/") + stem + QLatin1Char('_') + code +
                                     QStringLiteral(".csv"));
}

QString HelpFile(const QString& launcherFolder, const QString& stem, const QString& code) {
    return Below(launcherFolder,
                 QStringLiteral("Help/") + stem + QLatin1Char('_') + code + QStringLiteral(".chm"));
}

QString Updater(const QString& launcherFolder) {
    return Below(launcherFolder, QStringLiteral("upd.exe"));
}

QString NewsFile(const QString& launcherFolder) {
    return Below(launcherFolder, QStringLiteral("news.txt"));
}

QString StylesFolder(const QString& launcherFolder) {
    return core::findFileNoCase(QDir::cleanPath(launcherFolder + QStringLiteral("/../Styles18"))) +
           QLatin1Char('/');
}

QString StyleFile(const QString& stylesFolder) {
    return core::findFileNoCase(stylesFolder + QStringLiteral("Style.txt"));
}

QString StyleLibrary(const QString& stylesFolder, const QString& library) {
    return core::findFileNoCase(stylesFolder + library);
}

} // namespace CollectionFiles
