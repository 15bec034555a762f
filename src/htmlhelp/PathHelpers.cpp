/*
 * Cuts and compares path texts and turns short path names into long ones. GetLongPath chooses its
 * way by system code: 4 and 5 use Qt's conversion, while the 0 that GetOSVersion returns leads to
 * the search part by part, where StripNull trims each name found.
 */
#include "PathHelpers.h"

#include "platform/FileFinder.h"

#include <QFileInfo>

namespace {

constexpr quint32 PlatformWindows = 1;
constexpr quint32 PlatformNT = 2;
// The platform id this program sees: no Windows family.
constexpr quint32 PlatformOther = 0;

} // namespace

// Without a "/" lastIndexOf gives -1, so the cut starts at 0 and the whole text comes back.
QString BareName(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The ending is given without its dot, as in "chm"; a four-character ending such as ".chm" never
// matches.
bool EndsWithNoCase(const QString& name, const QString& ending) {
    return name.right(3).compare(ending, Qt::CaseInsensitive) == 0;
}

QString StripNull(QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

int OSVersionCode(quint32 platformId, quint32 major, quint32 minor) {
    if (platformId == PlatformWindows) {
        if (minor == 0)
            return 2;
        if (minor == 10)
            return 4;
        return 0;
    }
    if (platformId == PlatformNT) {
        switch (major) {
        case 3:
            return 1;
        case 4:
            return 3;
        case 5:
            return 5;
        default:
            return 0;
        }
    }
    return 0;
}

int GetOSVersion() {
    return OSVersionCode(PlatformOther, 0, 0);
}

QString GetLongPath(const QString& path, const platform::FileFinder& finder, int osVersion) {
    if (!path.contains(QLatin1Char('~')))
        return path;
    if (osVersion == 4 || osVersion == 5)
        return QFileInfo(path).canonicalFilePath();

    QString text = path;
    if (text.startsWith(QLatin1Char('"')))
        text.remove(0, 1);
    if (text.endsWith(QLatin1Char('"')))
        text.chop(1);

    // The path begins at the root "/": the result starts empty, the rest follows the root.
    QString result;
    QString rest = text.mid(1);
    qsizetype slash;
    // For "/PROGRA~1/a.ocx", if the finder answers "Program Files" for "/PROGRA~1", result becomes
    // "/Program Files" and rest "a.ocx". The last part has no "/" after it and is joined as
    // written, without a lookup.
    while ((slash = rest.indexOf(QLatin1Char('/'))) >= 0) {
        const QString component = rest.left(slash);
        std::optional<QString> found = finder.findFirst(result + QLatin1Char('/') + component);
        if (!found)
            return QString();
        result += QLatin1Char('/') + StripNull(*found);
        rest.remove(0, slash + 1);
    }
    return result + QLatin1Char('/') + rest;
}
