#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

// The contents (.hhc) and index (.hhk) files that a window of a help file names; an empty name
// where it names none.
struct WindowFiles {
    QString contents;
    QString index;
};

// The files that the default window of a #WINDOWS object names, its strings read from the
// #STRINGS object strings in the Windows code page codePage (valid UTF-8 stays UTF-8). The default
// window is the entry whose window type is called defaultWindow, compared case-blind, else the
// first entry. Entries that run past the object are not there; offsets of 0 or outside strings
// name nothing.
WindowFiles readDefaultWindowFiles(QByteArrayView windows, QByteArrayView strings,
                                   const QString& defaultWindow, int codePage);

} // namespace platform
