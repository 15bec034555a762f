#pragma once

#include "localisation/Module_Language.h"

#include <QByteArray>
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

// The text id that field 0 of a line stands for: the number it reads as whole (blanks around it
// apart, "." as separator whatever the locale), rounded half to even. Empty when the field is no
// number; 0 when the number lies outside the 32-bit range.
std::optional<qint32> ParseTextId(QStringView field);

} // namespace Module_Language
