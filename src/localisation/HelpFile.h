#pragma once

#include <QString>

namespace platform {
struct Services;
}
struct RunState;

namespace Module_Language {

// "<launcher folder>/Help/<stem>_<code>.chm", the stem being that of the stored "Path": the help
// file of a language, found without regard to case, or spelt as the program expects it when no
// such file exists.
QString LanguageHelpFile(const platform::Services& services, const QString& code);

// Points run.HelpFile at "<launcher folder>/Help/<stem>_<code>.chm" when that file exists, the
// stem being that of the stored "Path". False, with run.HelpFile unchanged, when the code is empty
// or unsafe for a file name, no path is stored, or the file is missing. Every caller passes an
// empty folder and stem; the stem always comes from "Path".
bool SetHelpFile(const platform::Services& services, RunState& run, const QString& code,
                 const QString& folder, const QString& stem);

} // namespace Module_Language
