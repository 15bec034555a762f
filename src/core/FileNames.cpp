/*
 * Tries the path exactly as written first, then walks it element by element from the root or the
 * current folder, correcting the case of the elements that do not exist as spelled. One element
 * without a match ends the walk and gives back the original path, not a half-corrected one.
 */
#include "core/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace core {

namespace {

// The entry of folder named like name without regard to case; empty when there is none.
QString matchInFolder(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // Hidden and system entries are listed too, so names starting with a dot can match.
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

QString joined(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

QString findFileNoCase(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    QString resolved = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString next = joined(resolved, part);
        // "." and ".." are kept as they are, since the folder listing leaves them out.
        if (part != QLatin1String(".") && part != QLatin1String("..") && !QFileInfo::exists(next)) {
            const QString match = matchInFolder(resolved, part);
            if (match.isEmpty())
                return path;
            next = joined(resolved, match);
        }
        resolved = next;
    }
    return resolved;
}

} // namespace core
