/*
 * Maps text ids to trimmed texts, using an array when the ids lie close together and a hash when
 * they are scattered. A build fills at most one of the two, and find tells which by whether the
 * array is empty.
 */
#include "localisation/TextIndex.h"

#include <algorithm>
#include <limits>

namespace Module_Language {

QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return (start == 0 && end == text.size()) ? text : text.sliced(start, end - start);
}

void TextIndex::build(const std::vector<StringEntry>& entries) {
    // Both stores are emptied, since a leftover array would make find ignore a newly filled hash.
    dense.clear();
    sparse.clear();
    qint32 low = std::numeric_limits<qint32>::max();
    qint32 high = 0;
    qint64 count = 0;
    for (const StringEntry& e : entries) {
        if (e.TextId <= 0)
            continue;
        low = std::min(low, e.TextId);
        high = std::max(high, e.TextId);
        ++count;
    }
    if (count == 0)
        return;
    const qint64 span = qint64(high) - low + 1;
    // With 1000 positive entries the array may have up to 6096 slots; ids 1 to 6097 would go to
    // the hash.
    if (span <= 2 * count + 4096) {
        firstId = low;
        dense.resize(static_cast<std::size_t>(span));
        for (const StringEntry& e : entries) {
            if (e.TextId <= 0)
                continue;
            std::optional<QString>& slot = dense[static_cast<std::size_t>(e.TextId - low)];
            // Only an unset slot is filled, so the first entry of a repeated id stays, even if its
            // text is empty.
            if (!slot)
                slot = TrimBlanks(e.Text);
        }
        return;
    }
    sparse.reserve(static_cast<qsizetype>(count));
    // Walking backwards lets the entry nearest the start of the file win.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        if (it->TextId > 0)
            sparse.insert(it->TextId, TrimBlanks(it->Text));
}

// The pointer leads into the index itself and must not be kept across the next build.
const QString* TextIndex::find(qint32 id) const {
    if (!dense.empty()) {
        // Taken in 64 bits because a very negative id minus firstId would overflow 32.
        const qint64 offset = qint64(id) - firstId;
        if (offset < 0 || offset >= static_cast<qint64>(dense.size()))
            return nullptr;
        const std::optional<QString>& slot = dense[static_cast<std::size_t>(offset)];
        return slot ? &*slot : nullptr;
    }
    const auto it = sparse.constFind(id);
    return it != sparse.constEnd() ? &it.value() : nullptr;
}

} // namespace Module_Language
