/*
 * Hands web addresses to the desktop and starts programs that outlive this one.
 */
#include "platform/QtShell.h"

#include "platform/WebAddress.h"

#include <QDesktopServices>
#include <QProcess>

namespace platform {

bool QtShell::openUrl(const QUrl& address) {
    // The check comes first, so a refused address never reaches the desktop.
    return isWebAddress(address) && QDesktopServices::openUrl(address);
}

bool QtShell::startProgram(const QString& program, const QStringList& arguments,
                           const QString& workingFolder) {
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace platform
