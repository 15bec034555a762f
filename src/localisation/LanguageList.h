#pragma once

#include <QStringList>

// The rules by which the language dialog lists the languages on offer.
namespace Module_Language {

// The launcher's "Language" folder: launcherFolder/Language, or a folder of that name in another
// case when that one is missing. Empty when there is none.
QString LanguageFolder(const QString& launcherFolder);
// The folder's ordinary files (no folders, no hidden files) in name order, case-blind; empty
// when the folder is missing or unreadable.
QStringList LanguageFolderFiles(const QString& folder);
// The codes the file names offer, in their order: of each name holding a "_", the last two
// characters before its last four, in upper case, when they are not blank. Equal codes from
// several files all stay.
QStringList LanguageCodes(const QStringList& fileNames);
// The first code equal to current, both taken in upper case; -1 when none is.
int FindLanguageCode(const QStringList& codes, const QString& current);

} // namespace Module_Language
