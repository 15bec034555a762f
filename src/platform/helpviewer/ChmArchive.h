#pragma once

#include "ChmLayout.h"

#include <QHash>
#include <memory>

struct chmFile;

namespace platform {

// A compiled help file opened for reading. The file's structures are checked in full before the
// decompressing library sees it, so a damaged file is refused instead of read out of bounds.
class ChmArchive {
public:
    // No archive when the file cannot be read, is no compiled help file or is damaged; reason
    // then says why.
    static std::unique_ptr<ChmArchive> open(const QString& path, QString* reason);
    // Another handle on the same file, for another thread: the decompressing library cannot
    // share one between threads. Its directory, checked already, is shared. No archive when the
    // file cannot be opened again.
    std::unique_ptr<ChmArchive> reopen() const;
    ~ChmArchive();

    ChmArchive(const ChmArchive&) = delete;
    ChmArchive& operator=(const ChmArchive&) = delete;

    // Every object's path, such as "/index.html", in directory order.
    const QStringList& paths() const { return m_paths; }
    // Paths are compared without regard to case, with or without the leading "/".
    bool contains(const QString& path) const;
    // The path as the directory spells it, or the empty text when no object has it.
    QString storedPath(const QString& path) const;
    // The object's bytes; no value when it is missing, too large or cannot be decompressed.
    std::optional<QByteArray> read(const QString& path) const;

private:
    ChmArchive(const QString& path, chmFile* file, QList<ChmEntry> entries);
    ChmArchive(const ChmArchive& other, chmFile* file);
    const ChmEntry* find(const QString& path) const;

    QString m_path;
    chmFile* m_file;
    QList<ChmEntry> m_entries;
    QStringList m_paths;
    QHash<QString, qsizetype> m_byPath;
};

} // namespace platform
