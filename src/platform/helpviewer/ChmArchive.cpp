/*
 * Reads a compiled help file in two stages: its bytes go through readChmLayout, and only when that
 * yields entries does chm_lib get a handle on the same path. Lookups use a hash from the
 * normalised path to an index shared by the entry and path lists. Reading passes the entry's own
 * offset and length to the library, which is not asked to look the name up.
 */
#include "ChmArchive.h"

#include <QFile>
#include <chm_lib.h>
#include <cstring>

namespace platform {

namespace {

// Help files and the objects in them stay far below these sizes; larger ones are refused.
constexpr qint64 MaxFileSize = 256 * 1024 * 1024;
constexpr quint64 MaxObjectSize = 32 * 1024 * 1024;

// The form in which paths are compared: "Index.htm" and "/index.htm" both become "/index.htm",
// while a name starting with "::" gets no slash.
QString key(const QString& path) {
    QString k = path.toLower();
    if (!k.startsWith(QLatin1Char('/')) && !k.startsWith(QLatin1String("::")))
        k.prepend(QLatin1Char('/'));
    return k;
}

} // namespace

std::unique_ptr<ChmArchive> ChmArchive::open(const QString& path, QString* reason) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = QStringLiteral("it cannot be read");
        return nullptr;
    }
    if (file.size() > MaxFileSize) {
        if (reason)
            *reason = QStringLiteral("it is too large");
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    auto entries = readChmLayout(bytes, reason);
    if (!entries)
        return nullptr;
    chmFile* handle = chm_open(QFile::encodeName(path).constData());
    if (!handle) {
        if (reason)
            *reason = QStringLiteral("it cannot be opened");
        return nullptr;
    }
    return std::unique_ptr<ChmArchive>(new ChmArchive(path, handle, std::move(*entries)));
}

std::unique_ptr<ChmArchive> ChmArchive::reopen() const {
    chmFile* handle = chm_open(QFile::encodeName(m_path).constData());
    return handle ? std::unique_ptr<ChmArchive>(new ChmArchive(*this, handle)) : nullptr;
}

ChmArchive::ChmArchive(const ChmArchive& other, chmFile* file)
    : m_path(other.m_path), m_file(file), m_entries(other.m_entries), m_paths(other.m_paths),
      m_byPath(other.m_byPath) {}

ChmArchive::ChmArchive(const QString& path, chmFile* file, QList<ChmEntry> entries)
    : m_path(path), m_file(file), m_entries(std::move(entries)) {
    m_paths.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        m_paths.append(QString::fromUtf8(m_entries[i].path));
        // Index i means the same object in m_entries and m_paths. Of two paths that differ only in
        // case, the later one takes the hash slot.
        m_byPath.insert(key(m_paths.last()), i);
    }
}

ChmArchive::~ChmArchive() {
    chm_close(m_file);
}

const ChmEntry* ChmArchive::find(const QString& path) const {
    const auto it = m_byPath.constFind(key(path));
    return it == m_byPath.constEnd() ? nullptr : &m_entries[*it];
}

bool ChmArchive::contains(const QString& path) const {
    return find(path) != nullptr;
}

QString ChmArchive::storedPath(const QString& path) const {
    const auto it = m_byPath.constFind(key(path));
    return it == m_byPath.constEnd() ? QString() : m_paths[*it];
}

std::optional<QByteArray> ChmArchive::read(const QString& path) const {
    const ChmEntry* entry = find(path);
    if (!entry || entry->length > MaxObjectSize || entry->section > 1)
        return std::nullopt;
    chmUnitInfo unit{};
    unit.start = entry->start;
    unit.length = entry->length;
    unit.space = int(entry->section);
    // The zeroed unit has room for one byte more than is copied here, so even a path cut at the
    // limit stays terminated.
    std::strncpy(unit.path, entry->path.constData(), CHM_MAX_PATHLEN);
    QByteArray bytes(qsizetype(entry->length), Qt::Uninitialized);
    const LONGINT64 got = chm_retrieve_object(
        m_file, &unit, reinterpret_cast<unsigned char*>(bytes.data()), 0, LONGINT64(entry->length));
    // The buffer starts uninitialised, so a short read must not be returned.
    if (got != LONGINT64(entry->length))
        return std::nullopt;
    return bytes;
}

} // namespace platform
