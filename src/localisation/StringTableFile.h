#pragma once

#include "localisation/Module_Language.h"
#include "platform/CodePages.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace Module_Language {

// What one string-table file holds.
struct ParsedStringTable {
    std::vector<StringEntry> entries;
    bool showTextIds = false;
};

// Reads the lines of a string-table file: every line with a ";" takes an entry; field 0 is the
// id, field textField the text; field 1 of the first line switches id-display mode on with 100.
// A line that is not UTF-8 is read in the code page of the table's language.
ParsedStringTable ParseStringTable(const QByteArray& bytes, int textField,
                                   int codePage = platform::WesternCodePage);

} // namespace Module_Language
