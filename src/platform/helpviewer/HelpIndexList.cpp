/*
 * Shows the index tree as flat rows by asking the tree model anew on each call. The list stores no
 * rows, so a reset of the tree is passed on as a reset of the list. The delegate gives back the
 * look of a tree by shifting each row by its depth.
 */
#include "HelpIndexList.h"

#include "HelpIndexModel.h"

namespace platform {

namespace {

constexpr int IndentPerDepth = 16;

} // namespace

HelpIndexList::HelpIndexList(HelpIndexModel* tree, QObject* parent)
    : QAbstractListModel(parent), m_tree(tree) {
    // The tree only ever changes whole: when it fills and when its filter changes.
    connect(tree, &QAbstractItemModel::modelAboutToBeReset, this, &HelpIndexList::beginResetModel);
    connect(tree, &QAbstractItemModel::modelReset, this, &HelpIndexList::endResetModel);
}

QModelIndex HelpIndexList::treeIndex(const QModelIndex& row) const {
    return row.isValid() ? m_tree->visibleIndex(row.row()) : QModelIndex();
}

QModelIndex HelpIndexList::listIndex(const QModelIndex& treeIndex) const {
    const qsizetype position = m_tree->visiblePosition(treeIndex);
    return position < 0 ? QModelIndex() : index(int(position));
}

int HelpIndexList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_tree->visibleCount());
}

QVariant HelpIndexList::data(const QModelIndex& index, int role) const {
    // An invalid index turns into an invalid tree index, whose data is an empty QVariant.
    return treeIndex(index).data(role);
}

void IndentedRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem indented(option);
    // A row of depth 2 starts 32 pixels further right; its right edge stays in place.
    indented.rect.setLeft(option.rect.left() +
                          IndentPerDepth * index.data(HelpIndexModel::DepthRole).toInt());
    QStyledItemDelegate::paint(painter, indented, index);
}

} // namespace platform
