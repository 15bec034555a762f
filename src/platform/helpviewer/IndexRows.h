#pragma once

#include "KeywordFilter.h"
#include "Sitemap.h"

#include <QList>

namespace platform {

// A help file's index as rows: every keyword and sub-keyword in the file's order, each keyword
// followed by its sub-keywords, and the filter that narrows the top-level keywords. Built where
// the index is read, off the window's thread: sorting a large index for the filter takes long.
class IndexRows {
public:
    struct Row {
        const SitemapEntry* entry;
        // The row of the keyword it is a sub-keyword of, or -1 for a top-level keyword.
        qsizetype parent;
        // Its place among the sub-keywords of its parent, or among the top-level keywords.
        qsizetype place;
        int depth;
    };

    // The rows that a filter leaves: the top-level keywords that begin with its text, each with
    // all its sub-keywords, in the file's order.
    class Visible {
    public:
        qsizetype size() const { return m_size; }
        qsizetype topLevelCount() const { return m_tops.size(); }
        // The number of the i-th top-level keyword left (a place among all top-level keywords).
        qsizetype topLevel(qsizetype i) const { return m_tops[i]; }
        // Where a top-level keyword stands among those left, or -1.
        qsizetype topLevelPosition(qsizetype topLevel) const;
        // The row (of all rows) shown at a visible position, and the reverse (-1 when hidden).
        qsizetype row(qsizetype visible) const;
        qsizetype visiblePosition(qsizetype row) const;

    private:
        friend class IndexRows;
        const IndexRows* m_rows = nullptr;
        KeywordFilter::Rows m_tops;
        // For rows that are not one run: where each top-level keyword left starts among the
        // visible rows.
        QList<qsizetype> m_starts;
        qsizetype m_size = 0;
    };

    explicit IndexRows(QList<SitemapEntry> index);
    IndexRows(const IndexRows&) = delete;
    IndexRows& operator=(const IndexRows&) = delete;

    const QList<SitemapEntry>& index() const { return m_index; }
    qsizetype size() const { return m_rows.size(); }
    const Row& row(qsizetype row) const { return m_rows[row]; }
    qsizetype topLevelCount() const { return m_topRows.size() - 1; }
    // The row of a top-level keyword (by its place), and the row after its last sub-keyword.
    qsizetype topLevelRow(qsizetype topLevel) const { return m_topRows[topLevel]; }
    qsizetype topLevelEnd(qsizetype topLevel) const { return m_topRows[topLevel + 1]; }
    // The top-level keyword a row belongs to.
    qsizetype topLevelOf(qsizetype row) const;
    qsizetype childCount(qsizetype row) const {
        return m_childStarts[row + 1] - m_childStarts[row];
    }
    qsizetype child(qsizetype row, qsizetype place) const {
        return m_children[m_childStarts[row] + place];
    }

    Visible visible(const QString& filterText) const;
    // The top-level keyword (by its place) of that text, case-blind, or -1.
    qsizetype topLevelNamed(const QString& text) const;

private:
    void add(const QList<SitemapEntry>& entries, qsizetype parent, int depth);

    const QList<SitemapEntry> m_index;
    QList<Row> m_rows;
    // Top-level rows by their place, with the number of rows after the last.
    QList<qsizetype> m_topRows;
    // The sub-keyword rows of each row, m_childStarts[row] onwards.
    QList<qsizetype> m_childStarts;
    QList<qsizetype> m_children;
    KeywordFilter m_filter;
};

} // namespace platform
