#pragma once

#include "localisation/Module_Language.h"

#include <QHash>
#include <optional>
#include <vector>

namespace Module_Language {

// The text of the first entry of every positive id, with its blanks trimmed, found in constant
// time. String tables number their texts densely, so ids are mostly looked up in a plain array;
// a table with widely scattered ids falls back to a hash.
class TextIndex {
public:
    void build(const std::vector<StringEntry>& entries);
    // Null when no entry has the id.
    const QString* find(qint32 id) const;

private:
    qint32 firstId = 0;
    std::vector<std::optional<QString>> dense;
    QHash<qint32, QString> sparse;
};

// The text without the space characters at both ends; tabs and other white space stay.
QString TrimBlanks(const QString& text);

} // namespace Module_Language
