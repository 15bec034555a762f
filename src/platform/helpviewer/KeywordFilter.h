#pragma once

#include <QList>
#include <QStringList>
#include <optional>

namespace platform {

// Which rows of a list of keywords begin with a text, case-blind, in list order. The rows are kept
// in the keywords' case-blind order, so that a text finds its rows by binary search instead of by
// going through the list; help compilers write indexes sorted, and then the rows are one run.
class KeywordFilter {
public:
    // The rows that a text leaves: all of them, one run, or ascending rows.
    class Rows {
    public:
        qsizetype size() const { return m_rows ? m_rows->size() : m_count; }
        qsizetype operator[](qsizetype i) const { return m_rows ? (*m_rows)[i] : m_first + i; }

    private:
        friend class KeywordFilter;
        qsizetype m_first = 0;
        qsizetype m_count = 0;
        std::optional<QList<qsizetype>> m_rows;
    };

    KeywordFilter() = default;
    explicit KeywordFilter(const QStringList& keywords);

    Rows rowsBeginningWith(const QString& text) const;

private:
    QStringList m_keywords;
    // Rows in the case-blind order of their keywords; empty when the list is in that order.
    QList<qsizetype> m_sorted;
};

} // namespace platform
