#pragma once

#include <QString>
#include <array>
#include <span>

// The fixed catalogue of the collection's seventeen tools, in ribbon order, and the five groups
// of the Home tab. Everything that names a tool (ribbon, dispatch, board, tree) reads it here.
namespace ToolCatalogue {

struct Group {
    qint32 captionTextId;
    const char* defaultCaption;
    int groupId;
};

struct Tool {
    qint32 commandId; // also the caption text id and the icon id
    const char* stem; // names the tool's folder and its executable
    int group;        // index into Groups()
    qint32 tooltipTextId;
};

std::span<const Group> Groups();
std::span<const Tool> Tools();
// The tool with that command id, or nullptr.
const Tool* FindTool(qint32 commandId);
// launcherFolder/stem/stem.exe, found without regard to case
QString ExecutablePath(const QString& launcherFolder, const Tool& tool);

} // namespace ToolCatalogue
