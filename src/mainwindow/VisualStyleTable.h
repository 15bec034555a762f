#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The style file's rules: which style id it names and what each id chooses.
namespace VisualStyleTable {

struct Row {
    const char* id;                 // nullptr on the row for every other id
    std::optional<int> ribbonStyle; // no value: the row leaves it as it was
    bool ribbonStyleOnlyWithRibbon; // set only when a ribbon bar is given
    std::optional<int> theme;       // no value: the row notes no theme
    const char* library;            // empty: no style library
    const char* ini;
    std::optional<int> appearance; // no value: the row sets no appearance number
    bool system;                   // the system row also resets the command bars' options
};

// The first field of the style file: leading blanks skipped, ended by the first comma or the
// end of the first line, double quotes around it removed. No value when the file is empty.
std::optional<QString> ReadStyleId(const QByteArray& content);
// The first row whose id equals the given one exactly; the last row when none does.
const Row& FindRow(const QString& styleId);

} // namespace VisualStyleTable
