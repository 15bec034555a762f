#pragma once

#include <QAbstractListModel>
#include <QStyledItemDelegate>

namespace platform {

class HelpIndexModel;

// The index tree as one list for its view, each keyword followed by its sub-keywords: a list
// view lays out a large index a batch at a time, where a tree view lays out every open row at
// once.
class HelpIndexList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HelpIndexList(HelpIndexModel* tree, QObject* parent = nullptr);

    // The row of the tree that a row of the list shows, and the reverse.
    QModelIndex treeIndex(const QModelIndex& row) const;
    QModelIndex listIndex(const QModelIndex& treeIndex) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    HelpIndexModel* m_tree;
};

// Draws a row of the index list indented by its depth, as the tree would.
class IndentedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

} // namespace platform
