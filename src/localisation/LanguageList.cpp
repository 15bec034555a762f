/*
 * Supplies the language dialog's list in steps: find the folder, list its files, cut a code out of
 * each name, then look up the current code among them. A missing folder travels through as an
 * empty text and ends as an empty list.
 */
#include "LanguageList.h"

#include "core/CollectionFiles.h"

#include <QDir>
#include <QFileInfo>

namespace Module_Language {

QString LanguageFolder(const QString& launcherFolder) {
    const QString folder = CollectionFiles::LanguageFolder(launcherFolder);
    return QFileInfo(folder).isDir() ? folder : QString();
}

QStringList LanguageFolderFiles(const QString& folder) {
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QStringList LanguageCodes(const QStringList& fileNames) {
    QStringList codes;
    for (const QString& name : fileNames) {
        // A stem of fewer than two characters gives no code.
        if (!name.contains(QLatin1Char('_')) || name.size() < 6)
            continue;
        // For App_en.txt the stem is App_en and the code EN. The cut assumes a dot and a
        // three-letter extension.
        const QString stem = name.left(name.size() - 4);
        const QString code = stem.right(2);
        if (!code.trimmed().isEmpty())
            codes.append(code.toUpper());
    }
    return codes;
}

int FindLanguageCode(const QStringList& codes, const QString& current) {
    const QString wanted = current.toUpper();
    for (int i = 0; i < codes.size(); ++i)
        if (codes.at(i).toUpper() == wanted)
            return i;
    return -1;
}

} // namespace Module_Language
