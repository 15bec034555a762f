/*
 * Builds a two-level tree from the catalogue and turns a double click into a call of the execute
 * callback. Each node carries a text key, and that key alone decides what a double click does. The
 * node comes from selectedNode, which the preceding click has set, and not from the double-click
 * signal itself.
 */
#include "ToolTree.h"

#include "localisation/Module_Language.h"
#include "mainwindow/ToolCatalogue.h"

#include <array>

namespace {

constexpr int KeyRole = Qt::UserRole;

// The group nodes' keys, in the order of ToolCatalogue::Groups().
constexpr std::array<const char*, 5> groupKeys{
    "ID_GROUP_UTILITY", "ID_GROUP_GEOTECNICA", "ID_GROUP_GEOMECCANICA",
    "ID_GROUP_IDROLOGIA_IDRAULICA", "ID_GROUP_STRUTTURE"};

constexpr qint32 MirtanelId = 1400;

} // namespace

ToolTree::ToolTree(ExecuteCommand execute, QWidget* parent)
    : QTreeWidget(parent), execute(std::move(execute)) {
    setHeaderHidden(true);
    setColumnCount(1);
    hide();
    connect(this, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView_NodeClick(node); });
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView_DblClick(); });
}

QString ToolTree::NodeKey(const QTreeWidgetItem* node) {
    return node ? node->data(0, KeyRole).toString() : QString();
}

void ToolTree::CreateTreview() {
    // The nodes are about to go; a remembered node must not outlive them.
    selectedNode = nullptr;
    clear();

    const auto groups = ToolCatalogue::Groups();
    // The index ties three things together: the group, its key in groupKeys and the group number
    // stored in each tool. A group added to the catalogue needs a key at the same position, or the
    // read runs past groupKeys.
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const ToolCatalogue::Group& group = groups[index];
        auto* groupNode = new QTreeWidgetItem(this);
        groupNode->setData(0, KeyRole, QString::fromLatin1(groupKeys[index]));
        groupNode->setText(0, Module_Language::GetText(group.captionTextId,
                                                       QString::fromLatin1(group.defaultCaption)));

        // The whole catalogue is scanned once for each group, so tools keep their catalogue order
        // within it.
        for (const ToolCatalogue::Tool& tool : ToolCatalogue::Tools()) {
            if (tool.group != static_cast<int>(index))
                continue;
            auto* node = new QTreeWidgetItem(groupNode);
            node->setData(0, KeyRole, QString::number(tool.commandId));
            // This one caption is the same in every language; the others come from the language
            // texts.
            node->setText(0, tool.commandId == MirtanelId
                                 ? QStringLiteral("Mirtanel")
                                 : Module_Language::GetText(tool.commandId, QString()));
            node->setToolTip(0, Module_Language::GetText(tool.tooltipTextId, QString()));
        }

        // Every group opens; the Utility group also stands out in bold.
        groupNode->setExpanded(true);
        if (index == 0) {
            QFont font = groupNode->font(0);
            font.setBold(true);
            groupNode->setFont(0, font);
        }
    }
}

void ToolTree::TreeView_NodeClick(QTreeWidgetItem* node) {
    selectedNode = node;
}

void ToolTree::TreeView_DblClick() {
    // A group's key is no command id, so a group node does nothing.
    bool isNumber = false;
    // With no remembered node the key is empty and fails to convert too, while "1412" gives 1412.
    const qint32 commandId = NodeKey(selectedNode).toInt(&isNumber);
    // Calling an empty std::function would throw, so a tree made without a callback ignores the
    // double click.
    if (!isNumber || !execute)
        return;
    execute(commandId);
}
