/*
 * Checks a prefix lookup over keyword lists with a table of cases. Each row pairs a list and a
 * text with the row numbers expected back; the test function builds a new filter from that list,
 * asks it once and compares. Two fixed lists feed most of the table, one in case-blind order and
 * one not, so that both kinds of input are held to the same results.
 */
#include "platform/helpviewer/KeywordFilter.h"

#include <QTest>

using namespace platform;

namespace {

// Copies the filter's own row type into a QList by size and index, so that QCOMPARE can hold it
// against the expected list, order included.
QList<qsizetype> rowsOf(const KeywordFilter::Rows& rows) {
    QList<qsizetype> list;
    for (qsizetype i = 0; i < rows.size(); ++i)
        list.append(rows[i]);
    return list;
}

// In case-blind order of their characters' codes, as the filter sorts: "Ä" comes after "Z".
const QStringList Sorted{"Abort",          "abs",         "Absolute path", "access",
                         "Access, rights", "ACCESS_MASK", "Binary",        "bind",
                         "Bitmap",         "Zebra",       "Äpfel"};
// Rows 1 and 5, like rows 4 and 6, differ only in case; each must come back under its own number.
const QStringList Unsorted{"zoom",  "Apply", "apple", "Zoo",    "bind",
                           "APPLY", "Bind",  "ápice", "binder", "apply, all"};

} // namespace

// The index filter keeps the keywords that begin with a text, case-blind, in list order,
// whatever order the list is in.
class TestKeywordFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowsBeginningWith_data() {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("rows");

        QTest::newRow("sorted, empty text")
            << Sorted << "" << QList<qsizetype>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("sorted, one letter") << Sorted << "a" << QList<qsizetype>{0, 1, 2, 3, 4, 5};
        QTest::newRow("sorted, other case") << Sorted << "ABS" << QList<qsizetype>{1, 2};
        QTest::newRow("sorted, whole keyword") << Sorted << "access" << QList<qsizetype>{3, 4, 5};
        QTest::newRow("sorted, sub-keyword") << Sorted << "access," << QList<qsizetype>{4};
        // An accented letter is matched without regard to case but not to its accent: "äp" finds
        // "Äpfel", while "ap" in the next row finds nothing.
        QTest::newRow("sorted, accent") << Sorted << "äp" << QList<qsizetype>{10};
        QTest::newRow("sorted, accent not folded away") << Sorted << "ap" << QList<qsizetype>{};
        QTest::newRow("sorted, first") << Sorted << "Abo" << QList<qsizetype>{0};
        QTest::newRow("sorted, last") << Sorted << "zEBRA" << QList<qsizetype>{9};
        QTest::newRow("sorted, none before all") << Sorted << "0" << QList<qsizetype>{};
        QTest::newRow("sorted, none after all") << Sorted << "zz" << QList<qsizetype>{};
        QTest::newRow("sorted, none between") << Sorted << "acd" << QList<qsizetype>{};
        QTest::newRow("sorted, longer than any") << Sorted << "Bitmaps" << QList<qsizetype>{};

        QTest::newRow("unsorted, empty text")
            << Unsorted << "" << QList<qsizetype>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Sorted by spelling, the hits would run apple, Apply, APPLY, which is 2, 1, 5; the
        // expected rows follow the list instead: 1, 2, 5, 9.
        QTest::newRow("unsorted, file order") << Unsorted << "app" << QList<qsizetype>{1, 2, 5, 9};
        QTest::newRow("unsorted, same keyword in two cases")
            << Unsorted << "APPLY" << QList<qsizetype>{1, 5, 9};
        QTest::newRow("unsorted, one run") << Unsorted << "zoo" << QList<qsizetype>{0, 3};
        QTest::newRow("unsorted, spread") << Unsorted << "bind" << QList<qsizetype>{4, 6, 8};
        QTest::newRow("unsorted, accent") << Unsorted << "Á" << QList<qsizetype>{7};
        QTest::newRow("unsorted, none") << Unsorted << "c" << QList<qsizetype>{};

        QTest::newRow("no keywords") << QStringList() << "a" << QList<qsizetype>{};
        QTest::newRow("no keywords, empty text") << QStringList() << "" << QList<qsizetype>{};
    }
    void rowsBeginningWith() {
        QFETCH(QStringList, keywords);
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, rows);
        // The temporary filter lives until this whole expression is evaluated, so rowsOf copies
        // the rows while it still exists.
        QCOMPARE(rowsOf(KeywordFilter(keywords).rowsBeginningWith(text)), rows);
    }
};

QTEST_MAIN(TestKeywordFilter)
#include "tst_keywordfilter.moc"
