#pragma once

#include "localisation/Module_Language.h"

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
ParsedStringTable ParseStringTable(const QByteArray& bytes, int textField);

} // namespace Module_Language
