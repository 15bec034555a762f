#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// One object stored in a compiled help file: its path ("/index.html"), the section it lives in
// (0 stored plainly, 1 compressed) and where in that section.
struct ChmEntry {
    QByteArray path;
    quint64 section = 0;
    quint64 start = 0;
    quint64 length = 0;
};

// The directory of a compiled help file, read from the whole file's bytes after checking every
// structure that the decompressor will rely on: headers, directory chunks and their links, the
// compression parameters and the reset table, and that every object lies inside its section.
// No value when anything is out of place; reason then says what.
std::optional<QList<ChmEntry>> readChmLayout(const QByteArray& file, QString* reason);

} // namespace platform
