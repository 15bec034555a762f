/*
 * Two constant tables hold the data; callers walk them as spans or look up one tool by its command
 * id, and a tool's stem leads to its executable. The tables last for the whole run, so the spans
 * and pointers handed out stay valid.
 */
#include "ToolCatalogue.h"

#include "core/CollectionFiles.h"

namespace ToolCatalogue {

namespace {

constexpr std::array<Group, 5> groups{{
    {1419, "Utility", 1},
    {1417, "Geotecnica", 2},
    {1418, "Geomeccanica", 2},
    {1415, "Idrologia Idraulica", 2},
    {1414, "Strutture", 2},
}};

// The third field is a position in groups, counted from 0, so reordering the groups means
// renumbering it: Drumo's 3 is Idrologia Idraulica.
constexpr std::array<Tool, 17> tools{{
    {1400, "Mirtanel", 0, 1040},
    {1412, "qtv", 1, 1170},
    {1401, "Zv", 1, 1070},
    {1403, "Orvanis", 1, 1080},
    {1407, "Yrbelt", 1, 1140},
    {1408, "Noskel", 1, 1150},
    {1405, "Hostevar-Pelvaro", 1, 1405},
    {1411, "Ulvarend", 1, 1220},
    {1402, "Jarnevo-Tuvik", 1, 1200},
    {1404, "Fel_tarvona", 1, 1120},
    {1409, "Garvolin-tesk", 1, 1422},
    {1410, "Vostrel-Gandry", 2, 1210},
    {1416, "Drumo", 3, 1383},
    {1423, "Calvessa", 3, 1424},
    {1413, "Ribbelon", 4, 1421},
    {1420, "Esk-Porrow", 4, 1425},
    {1426, "Wexalind", 4, 1427},
}};

} // namespace

std::span<const Group> Groups() {
    return groups;
}

std::span<const Tool> Tools() {
    return tools;
}

const Tool* FindTool(qint32 commandId) {
    for (const Tool& tool : tools)
        if (tool.commandId == commandId)
            return &tool;
    return nullptr;
}

QString ExecutablePath(const QString& launcherFolder, const Tool& tool) {
    return CollectionFiles::ToolExecutable(launcherFolder, QString::fromLatin1(tool.stem));
}

} // namespace ToolCatalogue
