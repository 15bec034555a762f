#pragma once

#include "IndexRows.h"

#include <QAbstractItemModel>
#include <QFutureWatcher>
#include <memory>

namespace platform {

class ChmHelpFile;

// The index of a help file as a tree in the file's order: top-level keywords, each with its
// sub-keywords as child rows; narrowed to the top-level keywords that begin with a text. The
// index is read, and made ready for the filter, off the window's thread when first needed; the
// model fills when it is there.
class HelpIndexModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // How deep a row stands: 0 for a top-level keyword.
    static constexpr int DepthRole = Qt::UserRole;

    explicit HelpIndexModel(const ChmHelpFile& file, QObject* parent = nullptr);

    // Fills the model with the index, once a thread has read it.
    void load();
    bool isFilled() const { return m_rows != nullptr; }
    // Keeps the top-level keywords that begin with the text, case-blind, each with all its
    // sub-keywords; everything for the empty text.
    void setFilter(const QString& text);
    QString filter() const { return m_filterText; }

    // The entry of a row; null for no row.
    const SitemapEntry* entry(const QModelIndex& index) const;
    // The top-level keyword of that text, case-blind, whether the filter shows it or not: its
    // index, or an invalid one when the filter hides it; found is false when there is none.
    QModelIndex topLevelKeyword(const QString& text, bool* found) const;

    // The rows as a list shows them: every row left by the filter, each keyword followed by its
    // sub-keywords.
    qsizetype visibleCount() const { return m_rows ? m_visible.size() : 0; }
    QModelIndex visibleIndex(qsizetype position) const;
    qsizetype visiblePosition(const QModelIndex& index) const;

    QModelIndex index(int row, int column,
                      const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The model holds the index now.
    void filled();

private:
    void fill(std::shared_ptr<const IndexRows> rows);
    // The index of a row of all rows.
    QModelIndex indexOfRow(qsizetype row) const;

    const ChmHelpFile& m_file;
    QFutureWatcher<std::shared_ptr<const IndexRows>>* m_reading = nullptr;
    QString m_filterText;
    std::shared_ptr<const IndexRows> m_rows;
    IndexRows::Visible m_visible;
};

} // namespace platform
