#include "HelpIndexModel.h"

#include "ChmHelpFile.h"

#include <QtConcurrent/QtConcurrentRun>

namespace platform {

HelpIndexModel::HelpIndexModel(const ChmHelpFile& file, QObject* parent)
    : QAbstractListModel(parent), m_file(file) {}

void HelpIndexModel::load() {
    if (m_entries || m_reading)
        return;
    const std::shared_ptr<ChmArchive> archive =
        m_file.hasReadIndex() ? nullptr : m_file.archivesForThreads(1).value(0);
    // Read at once when the file has read it already, or cannot be opened again.
    if (!archive) {
        fill();
        return;
    }
    m_reading = new QFutureWatcher<QList<SitemapEntry>>(this);
    connect(m_reading, &QFutureWatcherBase::finished, this, [this] {
        m_file.keepIndex(m_reading->result());
        m_reading->deleteLater();
        m_reading = nullptr;
        fill();
    });
    m_reading->setFuture(QtConcurrent::run(&ChmHelpFile::readIndex, archive, m_file.indexObject(),
                                           m_file.codePage()));
}

void HelpIndexModel::fill() {
    beginResetModel();
    m_entries = &m_file.index();
    QStringList names;
    names.reserve(m_entries->size());
    for (const SitemapEntry& entry : *m_entries)
        names.append(entry.name);
    m_filter = KeywordFilter(names);
    m_rows = m_filter.rowsBeginningWith(m_filterText);
    endResetModel();
    Q_EMIT filled();
}

void HelpIndexModel::setFilter(const QString& text) {
    m_filterText = text;
    load();
    if (!m_entries)
        return;
    beginResetModel();
    m_rows = m_filter.rowsBeginningWith(text);
    endResetModel();
}

int HelpIndexModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_entries ? 0 : int(m_rows.size());
}

QVariant HelpIndexModel::data(const QModelIndex& index, int role) const {
    if (!m_entries || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const SitemapEntry& entry = (*m_entries)[m_rows[index.row()]];
    if (role == Qt::DisplayRole)
        return entry.name;
    if (role == TopicRole)
        return entry.locals.isEmpty() ? QString() : m_file.resolveLink(entry.locals.first());
    return QVariant();
}

} // namespace platform
