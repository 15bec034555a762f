#include "HelpFile.h"

#include "core/FileNames.h"
#include "core/LanguageCode.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "localisation/Module_Language.h"
#include "platform/Services.h"

namespace Module_Language {

bool SetHelpFile(const platform::Services& services, RunState& run, const QString& code,
                 [[maybe_unused]] const QString& folder, [[maybe_unused]] const QString& stem) {
    if (code.isEmpty())
        return false;
    const QString path = ModulePUB::GetSetting(services, QStringLiteral("path"));
    // A code that could lead out of the folder or act as a pattern names no help file.
    if (path.isEmpty() || !core::IsSafeLanguageCode(code))
        return false;
    const QString file =
        core::findFileNoCase(services.launcherFolder + QStringLiteral("/Help/") +
                             GetFileStem(path) + QLatin1Char('_') + code + QStringLiteral(".chm"));
    if (!ModulePUB::FileExists(file))
        return false;
    run.HelpFile = file;
    return true;
}

} // namespace Module_Language
