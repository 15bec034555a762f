/*
 * Gets the index ready on a thread and then serves it as a tree. The rows are a shared, constant
 * IndexRows, and a model index carries the number of its row there as its internal id. A filter
 * leaves those rows alone and replaces m_visible, which says which top-level rows show and at what
 * position. Until fill has set m_rows, the model is empty.
 */
#include "HelpIndexModel.h"

#include "ChmHelpFile.h"

#include <QtConcurrent/QtConcurrentRun>

namespace platform {

HelpIndexModel::HelpIndexModel(const ChmHelpFile& file, QObject* parent)
    : QAbstractItemModel(parent), m_file(file) {}

void HelpIndexModel::load() {
    // A call while a reading runs or after the model is filled does nothing, so callers need not
    // check first.
    if (m_rows || m_reading)
        return;
    m_reading = new QFutureWatcher<std::shared_ptr<const IndexRows>>(this);
    connect(m_reading, &QFutureWatcherBase::finished, this, [this] {
        // The result is copied out before the watcher goes, and the watcher is deleted later
        // because this runs inside its own signal.
        const std::shared_ptr<const IndexRows> rows = m_reading->result();
        m_reading->deleteLater();
        m_reading = nullptr;
        m_file.keepIndex(rows->index());
        fill(rows);
    });
    // An empty list of archives gives null here, which leads to the second way below.
    const std::shared_ptr<ChmArchive> archive =
        m_file.hasReadIndex() ? nullptr : m_file.archivesForThreads(1).value(0);
    if (archive) {
        // The thread works on captured values and does not reach into the model.
        m_reading->setFuture(QtConcurrent::run(
            [archive, object = m_file.indexObject(), codePage = m_file.codePage()] {
                return std::make_shared<const IndexRows>(
                    ChmHelpFile::readIndex(archive, object, codePage));
            }));
        return;
    }
    // Read already (or the file cannot be opened again, and is read here): the rows are still
    // made ready on a thread.
    m_reading->setFuture(QtConcurrent::run(
        [index = m_file.index()] { return std::make_shared<const IndexRows>(index); }));
}

void HelpIndexModel::fill(std::shared_ptr<const IndexRows> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    // Uses the filter text as it is now, so a filter set during the reading takes effect here.
    m_visible = m_rows->visible(m_filterText);
    endResetModel();
    Q_EMIT filled();
}

void HelpIndexModel::setFilter(const QString& text) {
    // Stored before load, as fill reads it when the rows arrive later.
    m_filterText = text;
    load();
    if (!m_rows)
        return;
    beginResetModel();
    m_visible = m_rows->visible(text);
    endResetModel();
}

const SitemapEntry* HelpIndexModel::entry(const QModelIndex& index) const {
    if (!m_rows || !index.isValid() || index.model() != this)
        return nullptr;
    return m_rows->row(qsizetype(index.internalId())).entry;
}

QModelIndex HelpIndexModel::topLevelKeyword(const QString& text, bool* found) const {
    *found = false;
    if (!m_rows)
        return QModelIndex();
    const qsizetype topLevel = m_rows->topLevelNamed(text);
    if (topLevel < 0)
        return QModelIndex();
    *found = true;
    return indexOfRow(m_rows->topLevelRow(topLevel));
}

QModelIndex HelpIndexModel::visibleIndex(qsizetype position) const {
    if (!m_rows || position < 0 || position >= m_visible.size())
        return QModelIndex();
    return indexOfRow(m_visible.row(position));
}

qsizetype HelpIndexModel::visiblePosition(const QModelIndex& index) const {
    if (!m_rows || !index.isValid() || index.model() != this)
        return -1;
    return m_visible.visiblePosition(qsizetype(index.internalId()));
}

QModelIndex HelpIndexModel::indexOfRow(qsizetype row) const {
    const IndexRows::Row& r = m_rows->row(row);
    // A sub-keyword keeps its place among its siblings, since the filter keeps or hides a keyword
    // with all its children. A top-level row moves: if the filter keeps the keywords at places 4
    // and 7, the one at place 7 stands in row 1.
    const qsizetype place = r.parent >= 0 ? r.place : m_visible.topLevelPosition(r.place);
    return place < 0 ? QModelIndex() : createIndex(int(place), 0, quintptr(row));
}

QModelIndex HelpIndexModel::index(int row, int column, const QModelIndex& parent) const {
    if (!m_rows || column != 0 || row < 0 || row >= rowCount(parent))
        return QModelIndex();
    // Both branches turn a position below the parent into a number among all rows, which the other
    // methods read back from the internal id.
    const qsizetype at = parent.isValid() ? m_rows->child(qsizetype(parent.internalId()), row)
                                          : m_rows->topLevelRow(m_visible.topLevel(row));
    return createIndex(row, 0, quintptr(at));
}

QModelIndex HelpIndexModel::parent(const QModelIndex& index) const {
    if (!m_rows || !index.isValid())
        return QModelIndex();
    const qsizetype parent = m_rows->row(qsizetype(index.internalId())).parent;
    return parent < 0 ? QModelIndex() : indexOfRow(parent);
}

int HelpIndexModel::rowCount(const QModelIndex& parent) const {
    if (!m_rows || parent.column() > 0)
        return 0;
    return int(parent.isValid() ? m_rows->childCount(qsizetype(parent.internalId()))
                                : m_visible.topLevelCount());
}

int HelpIndexModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant HelpIndexModel::data(const QModelIndex& index, int role) const {
    if (!m_rows || !index.isValid())
        return QVariant();
    const IndexRows::Row& row = m_rows->row(qsizetype(index.internalId()));
    if (role == Qt::DisplayRole)
        return row.entry->name;
    if (role == DepthRole)
        return row.depth;
    return QVariant();
}

} // namespace platform
