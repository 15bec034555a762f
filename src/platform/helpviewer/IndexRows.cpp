/*
 * Flattens a tree of index entries into one list of rows, each keyword directly before its
 * sub-keywords, and converts between those rows and the ones a filter text leaves. The constructor
 * walks the tree, then derives the filter and the table of children from it. A Visible keeps a
 * pointer to the IndexRows that made it and must not outlive it. Its lookups find the top-level
 * keyword first, then add the offset inside that keyword's block of rows.
 */
#include "IndexRows.h"

#include <algorithm>

namespace platform {

IndexRows::IndexRows(QList<SitemapEntry> index) : m_index(std::move(index)) {
    // The rows point into the entries, so this has to walk the member, not the parameter, which
    // has been moved from.
    add(m_index, -1, 0);
    QStringList keywords;
    keywords.reserve(m_index.size());
    for (const SitemapEntry& entry : m_index)
        keywords.append(entry.name);
    // The end mark lets topLevelEnd() work for the last keyword too. With A (two sub-keywords), B
    // (none) and C (one), m_topRows is 0, 3, 4, 6.
    m_topRows.append(m_rows.size());
    m_filter = KeywordFilter(keywords);

    // The sub-keywords of each row, gathered in row order.
    QList<qsizetype> counts(m_rows.size() + 1, 0);
    for (const Row& r : std::as_const(m_rows)) {
        if (r.parent >= 0)
            ++counts[r.parent + 1];
    }
    // Running sums of the counts: for A, B and C above the starts are 0, 2, 2, 2, 2, 3, 3 and
    // m_children is 1, 2, 5.
    m_childStarts.resize(m_rows.size() + 1);
    m_childStarts[0] = 0;
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        m_childStarts[i + 1] = m_childStarts[i] + counts[i + 1];
    m_children.resize(m_childStarts.last());
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        if (r.parent >= 0)
            m_children[m_childStarts[r.parent] + r.place] = i;
    }
}

void IndexRows::add(const QList<SitemapEntry>& entries, qsizetype parent, int depth) {
    for (qsizetype place = 0; place < entries.size(); ++place) {
        if (parent < 0)
            m_topRows.append(m_rows.size());
        const qsizetype row = m_rows.size();
        m_rows.append({&entries[place], parent, place, depth});
        add(entries[place].children, row, depth + 1);
    }
}

qsizetype IndexRows::topLevelOf(qsizetype row) const {
    // The last top-level row at or before the row.
    const auto found = std::upper_bound(m_topRows.cbegin(), m_topRows.cend() - 1, row);
    return found - m_topRows.cbegin() - 1;
}

IndexRows::Visible IndexRows::visible(const QString& filterText) const {
    Visible visible;
    visible.m_rows = this;
    visible.m_tops = m_filter.rowsBeginningWith(filterText);
    const qsizetype tops = visible.m_tops.size();
    if (tops == 0)
        return visible;
    const qsizetype first = visible.m_tops[0];
    const qsizetype last = visible.m_tops[tops - 1];
    // The keywords left ascend without repeats, so their span equals their count only when there
    // is no gap.
    if (last - first + 1 == tops) { // one run: its rows follow each other
        visible.m_size = topLevelEnd(last) - topLevelRow(first);
        return visible;
    }
    // With A and C left of the example, the starts are 0 and 3 and the size is 5.
    visible.m_starts.reserve(tops);
    for (qsizetype i = 0; i < tops; ++i) {
        visible.m_starts.append(visible.m_size);
        const qsizetype top = visible.m_tops[i];
        visible.m_size += topLevelEnd(top) - topLevelRow(top);
    }
    return visible;
}

qsizetype IndexRows::topLevelNamed(const QString& text) const {
    const KeywordFilter::Rows beginning = m_filter.rowsBeginningWith(text);
    // Among keywords of equal text, the first in the file's order wins.
    for (qsizetype i = 0; i < beginning.size(); ++i) {
        if (m_index[beginning[i]].name.compare(text, Qt::CaseInsensitive) == 0)
            return beginning[i];
    }
    return -1;
}

qsizetype IndexRows::Visible::topLevelPosition(qsizetype topLevel) const {
    const qsizetype tops = m_tops.size();
    if (tops == 0)
        return -1;
    if (m_starts.isEmpty()) {
        const qsizetype position = topLevel - m_tops[0];
        return position >= 0 && position < tops ? position : -1;
    }
    qsizetype low = 0;
    qsizetype high = tops;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (m_tops[middle] < topLevel)
            low = middle + 1;
        else
            high = middle;
    }
    return low < tops && m_tops[low] == topLevel ? low : -1;
}

// The position must be below size(). In the example, visible 4 falls in C, which starts at 3: 4 +
// 4 - 3 gives row 5.
qsizetype IndexRows::Visible::row(qsizetype visible) const {
    if (m_starts.isEmpty())
        return m_rows->topLevelRow(m_tops[0]) + visible;
    const auto after = std::upper_bound(m_starts.cbegin(), m_starts.cend(), visible);
    const qsizetype position = after - m_starts.cbegin() - 1;
    return m_rows->topLevelRow(m_tops[position]) + visible - m_starts[position];
}

qsizetype IndexRows::Visible::visiblePosition(qsizetype row) const {
    const qsizetype top = m_rows->topLevelOf(row);
    const qsizetype position = topLevelPosition(top);
    if (position < 0)
        return -1;
    const qsizetype start = m_starts.isEmpty()
                                ? m_rows->topLevelRow(top) - m_rows->topLevelRow(m_tops[0])
                                : m_starts[position];
    return start + row - m_rows->topLevelRow(top);
}

} // namespace platform
