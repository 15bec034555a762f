/*
 * Takes the style id from the raw bytes of the style file and finds the row of settings for it.
 * The two steps share no state, and the row is returned by reference to a constant table, so it
 * stays valid for the run.
 */
#include "VisualStyleTable.h"

#include "platform/TextDecoding.h"

#include <array>

namespace VisualStyleTable {

namespace {

// The row with the null id must stay last, because FindRow falls back on the table's end.
const std::array<Row, 15> rows{{
    {"ID_NONE", 0, true, std::nullopt, "", "", 0, false},
    {"ID_OPTIONS_STYLEBLACK2007", 0, false, 6, "Office2007.dll", "Office2007Black.ini", 6, false},
    {"ID_OPTIONS_STYLEBLUE2007", 0, false, 6, "Office2007.dll", "Office2007Blue.ini", 6, false},
    {"ID_OPTIONS_STYLESILVER2007", 0, false, 6, "Office2007.dll", "Office2007Silver.ini", 6, false},
    {"ID_OPTIONS_STYLEAQUA2007", 0, false, 6, "Office2007.dll", "Office2007Aqua.ini", 6, false},
    {"ID_OPTIONS_STYLEBLUE2010", 1, false, 6, "Office2010.dll", "Office2010Blue.ini", 7, false},
    {"ID_OPTIONS_STYLESILVER2010", 1, false, 6, "Office2010.dll", "Office2010Silver.ini",
     std::nullopt, false},
    {"ID_OPTIONS_STYLEOFFICE2016", 1, true, 12, "Office2016.dll", "Office2016WordColorful.ini", 12,
     false},
    {"ID_OPTIONS_STYLEOFFICE2013", 1, true, 12, "Office2013.dll", "Office2013White.ini", 12, false},
    {"ID_OPTIONS_STYLEBLACK2010", std::nullopt, false, 6, "Office2010.dll", "Office2010Black.ini",
     11, false},
    {"ID_OPTIONS_STYLESCENIC7", 1, false, 6, "Windows7.dll", "Windows7Blue.ini", 6, false},
    {"ID_OPTIONS_STYLESYSTEM", 0, false, std::nullopt, "", "", 8, true},
    {"ID_OPTIONS_STYLEVISUALSTUDIO2015DARK", 1, false, 16, "VisualStudio2015.dll",
     "VisualStudio2015Dark.ini", 16, false},
    {"ID_OPTIONS_STYLEVISUALSTUDIO2015LIGHT", 1, false, 16, "VisualStudio2015.dll",
     "VisualStudio2015Light.ini", 16, false},
    {nullptr, 1, true, 12, "Office2013.dll", "Office2013White.ini", 12, false},
}};

} // namespace

std::optional<QString> ReadStyleId(const QByteArray& content) {
    if (content.isEmpty())
        return std::nullopt;
    qsizetype end = 0;
    // The line is cut as bytes, at either line-end character, so later lines are never decoded.
    while (end < content.size() && content[end] != '\n' && content[end] != '\r')
        ++end;
    const QString firstLine = platform::decodeText(content.first(end));
    QStringView line(firstLine);
    while (!line.isEmpty() && (line.front() == u' ' || line.front() == u'\t'))
        line = line.sliced(1);
    if (line.startsWith(u'"')) {
        // For "ID_NONE",1 the closing quote is at 8, so 7 characters from position 1 remain. A
        // comma inside the quotes belongs to the id; without a closing quote the rest of the line
        // is taken.
        const qsizetype close = line.indexOf(u'"', 1);
        return (close < 0 ? line.sliced(1) : line.sliced(1, close - 1)).toString();
    }
    const qsizetype comma = line.indexOf(u',');
    if (comma >= 0)
        line.truncate(comma);
    // A blank first line gives an empty id, not a missing one, and FindRow answers that with its
    // last row.
    return line.trimmed().toString();
}

const Row& FindRow(const QString& styleId) {
    // The comparison respects case, so "id_none" ends at the last row too.
    for (const Row& row : rows)
        if (row.id && styleId == QLatin1String(row.id))
            return row;
    return rows.back();
}

} // namespace VisualStyleTable
