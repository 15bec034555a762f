/*
 * Asks QFileInfo whether a path is writable; a missing path is not.
 */
#include "LocalWriteAccess.h"

#include <QFileInfo>

namespace platform {

bool LocalWriteAccess::mayWrite(const QString& path) const {
    return QFileInfo(path).isWritable();
}

} // namespace platform
