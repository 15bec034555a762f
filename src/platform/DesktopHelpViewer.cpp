/*
 * Passes an existing regular file to the desktop as an absolute file URL; anything else gives
 * false.
 */
#include "platform/DesktopHelpViewer.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool DesktopHelpViewer::openHelpFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace platform
