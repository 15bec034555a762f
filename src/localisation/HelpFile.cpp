/*
 * Derives a language's help file from the launcher folder, the stem of the stored path and the
 * language code. LanguageHelpFile hands back the path without checking it, while SetHelpFile
 * records it in the run state only once each check has passed.
 */
#include "HelpFile.h"

#include "core/CollectionFiles.h"
#include "core/LanguageCode.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "localisation/Module_Language.h"
#include "platform/Services.h"

namespace Module_Language {

QString LanguageHelpFile(const platform::Services& services, const QString& code) {
    return CollectionFiles::HelpFile(
        services.launcherFolder,
        GetFileStem(ModulePUB::GetSetting(services, QStringLiteral("path"))), code);
}

bool SetHelpFile(const platform::Services& services, RunState& run, const QString& code,
                 [[maybe_unused]] const QString& folder, [[maybe_unused]] const QString& stem) {
    if (code.isEmpty())
        return false;
    const QString path = ModulePUB::GetSetting(services, QStringLiteral("path"));
    // A code that could lead out of the folder or act as a pattern names no help file.
    if (path.isEmpty() || !core::IsSafeLanguageCode(code))
        return false;
    // A stored path of D:/App/Main.exe has the stem Main, so code EN asks for Main_EN.chm.
    const QString file =
        CollectionFiles::HelpFile(services.launcherFolder, GetFileStem(path), code);
    if (!ModulePUB::FileExists(file))
        return false;
    run.HelpFile = file;
    return true;
}

} // namespace Module_Language
