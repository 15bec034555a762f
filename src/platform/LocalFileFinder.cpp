/*
 * Checks that a plain path exists, or expands * and ? in its last part, and gives back a bare name
 * without the folder.
 */
#include "LocalFileFinder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

std::optional<QString> LocalFileFinder::findFirst(const QString& path) const {
    if (path.isEmpty())
        return std::nullopt;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'))) {
        if (!info.exists())
            return std::nullopt;
        return name;
    }
    // Sorted by name, so the first of several matches is predictable.
    const QStringList found = info.dir().entryList(
        {name}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

} // namespace platform
