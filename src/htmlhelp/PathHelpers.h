#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {
class FileFinder;
}

// The text after the last "/" of a path: the file's bare name.
QString BareName(const QString& path);

// True when the last three characters of name are ending, compared without regard to case.
bool EndsWithNoCase(const QString& name, const QString& ending);

// Cuts text at its first NUL, in place, and returns it.
QString StripNull(QString& text);

// The small code of an operating system: 2, 4 for the old consumer family at minor version 0
// and 10, 1, 3, 5 for the NT family at major versions 3, 4 and 5; 0 for every other system.
int OSVersionCode(quint32 platformId, quint32 major, quint32 minor);
// The code of the system the program runs on; this platform is none of the named ones.
int GetOSVersion();

// The long form of a path that holds a "~" (a short name), found part by part with finder, or
// by the system's own conversion for the systems with code 4 and 5; the empty text when a part
// cannot be found. A path without "~" comes back unchanged.
QString GetLongPath(const QString& path, const platform::FileFinder& finder, int osVersion);
