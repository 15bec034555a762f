/*
 * Finds the keywords that begin with a text by two binary searches, one for each end of the
 * matching block. Both go through the keywords in case-blind order, directly or by way of
 * m_sorted, and the result is given in list order.
 */
#include "KeywordFilter.h"

#include <algorithm>

namespace platform {

namespace {

bool caseBlindLess(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

KeywordFilter::KeywordFilter(const QStringList& keywords) : m_keywords(keywords) {
    // A list out of order has at least two keywords, so an empty m_sorted can only mean that
    // places and rows are the same.
    if (std::is_sorted(m_keywords.cbegin(), m_keywords.cend(), caseBlindLess))
        return;
    m_sorted.resize(m_keywords.size());
    for (qsizetype i = 0; i < m_sorted.size(); ++i)
        m_sorted[i] = i;
    std::stable_sort(m_sorted.begin(), m_sorted.end(), [this](qsizetype a, qsizetype b) {
        return caseBlindLess(m_keywords[a], m_keywords[b]);
    });
}

KeywordFilter::Rows KeywordFilter::rowsBeginningWith(const QString& text) const {
    Rows rows;
    const qsizetype count = m_keywords.size();
    if (text.isEmpty()) {
        rows.m_count = count;
        return rows;
    }
    const auto keyAt = [this](qsizetype place) -> const QString& {
        return m_keywords[m_sorted.isEmpty() ? place : m_sorted[place]];
    };
    // In case-blind order the keywords that begin with the text follow those below it.
    qsizetype low = 0;
    qsizetype high = count;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (caseBlindLess(keyAt(middle), text))
            low = middle + 1;
        else
            high = middle;
    }
    const qsizetype first = low;
    // The matches start at first, so the second search looks for their end from there.
    high = count;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (keyAt(middle).startsWith(text, Qt::CaseInsensitive))
            low = middle + 1;
        else
            high = middle;
    }
    if (m_sorted.isEmpty()) {
        rows.m_first = first;
        rows.m_count = low - first;
        return rows;
    }
    // The block is in keyword order, while Rows promises ascending rows. For "cut", "Align",
    // "Copy" m_sorted is 1, 2, 0; "c" takes 2, 0, which becomes 0, 2.
    QList<qsizetype> found(m_sorted.cbegin() + first, m_sorted.cbegin() + low);
    std::sort(found.begin(), found.end());
    rows.m_rows = std::move(found);
    return rows;
}

} // namespace platform
