#pragma once

#include <QTreeWidget>
#include <functional>

// The main window's tool tree: the catalogue's tools by group. It is hidden and stays empty unless
// CreateTreview fills it; a double click on a tool node executes that tool's ribbon command.
class ToolTree : public QTreeWidget {
    Q_OBJECT
public:
    // Executes the command bars' control with that command id.
    using ExecuteCommand = std::function<void(qint32 commandId)>;

    explicit ToolTree(ExecuteCommand execute, QWidget* parent = nullptr);

    // Removes every node, then adds the groups with their tools, in ribbon order.
    void CreateTreview();

    // The node key: a group's fixed name, or a tool's command id as decimal text.
    static QString NodeKey(const QTreeWidgetItem* node);
    QTreeWidgetItem* SelectedNode() const { return selectedNode; }

    void TreeView_NodeClick(QTreeWidgetItem* node);
    void TreeView_DblClick();

private:
    ExecuteCommand execute;
    QTreeWidgetItem* selectedNode = nullptr;
};
