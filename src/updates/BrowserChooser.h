#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {
struct Services;
}

namespace Module_Update {

// The programs that stand for a browser name of the prompt (upper case), tried in order on the
// PATH; an empty list for a browser that has no Linux build; no value for an unknown name.
std::optional<QStringList> BrowserExecutables(const QString& name);

// The first of the programs found on the PATH; empty when none is.
QString FindBrowserExecutable(const QStringList& programs);

// Asks which browser to use (remembering the answer as "BROWSER DEFAULT") and opens address in
// it. address must be an absolute http or https address, or empty for the browser alone.
void OpenInBrowser(const platform::Services& services, const QString& address);

} // namespace Module_Update
