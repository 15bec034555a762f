#include "platform/helpviewer/IndexRows.h"

#include <QTest>

using namespace platform;

namespace {

SitemapEntry keyword(const char* name, QList<SitemapEntry> children = {}) {
    SitemapEntry entry;
    entry.name = QString::fromUtf8(name);
    entry.children = std::move(children);
    return entry;
}

// Top-level keywords not quite in order ("apply" before "Apple"), with sub-keywords two deep.
QList<SitemapEntry> index() {
    return {keyword("access", {keyword("rights"), keyword("files", {keyword("backup")})}),
            keyword("apply", {keyword("all")}),
            keyword("Apple"),
            keyword("bind", {keyword("access")}),
            keyword("binder"),
            keyword("zoom")};
}

// The names of the visible rows, each indented by two blanks a level.
QStringList visibleRows(const IndexRows& rows, const IndexRows::Visible& visible) {
    QStringList names;
    for (qsizetype i = 0; i < visible.size(); ++i) {
        const IndexRows::Row& row = rows.row(visible.row(i));
        names.append(QString(row.depth * 2, QLatin1Char(' ')) + row.entry->name);
    }
    return names;
}

} // namespace

// The index as rows: a filter keeps the top-level keywords that begin with its text, each with
// all its sub-keywords, in the file's order.
class TestIndexRows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterOverATree_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("everything")
            << "" << QStringList{"access", "  rights", "  files",  "    backup", "apply", "  all",
                                 "Apple",  "bind",     "  access", "binder",     "zoom"};
        QTest::newRow("keywords and their sub-keywords, out of order")
            << "AP" << QStringList{"apply", "  all", "Apple"};
        QTest::newRow("one keyword with two levels")
            << "acc" << QStringList{"access", "  rights", "  files", "    backup"};
        QTest::newRow("a run of two") << "bind" << QStringList{"bind", "  access", "binder"};
        QTest::newRow("sub-keywords are not matched") << "rig" << QStringList{};
        QTest::newRow("a keyword without sub-keywords, last") << "z" << QStringList{"zoom"};
        QTest::newRow("nothing") << "q" << QStringList{};
    }
    void filterOverATree() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        const IndexRows indexRows(index());
        const IndexRows::Visible visible = indexRows.visible(text);
        QCOMPARE(visibleRows(indexRows, visible), rows);
        // Each visible row maps back to where it shows.
        for (qsizetype i = 0; i < visible.size(); ++i)
            QCOMPARE(visible.visiblePosition(visible.row(i)), i);
    }

    void rowsKnowTheirPlaceInTheTree() {
        const IndexRows rows(index());
        QCOMPARE(rows.size(), 11);
        QCOMPARE(rows.topLevelCount(), 6);
        // "backup" under "files" under "access".
        const IndexRows::Row& backup = rows.row(3);
        QCOMPARE(backup.entry->name, QStringLiteral("backup"));
        QCOMPARE(backup.depth, 2);
        QCOMPARE(backup.parent, 2);
        QCOMPARE(backup.place, 0);
        QCOMPARE(rows.row(2).place, 1);
        QCOMPARE(rows.childCount(0), 2);
        QCOMPARE(rows.child(0, 1), 2);
        QCOMPARE(rows.topLevelOf(3), 0);
        QCOMPARE(rows.topLevelOf(8), 3);
        QCOMPARE(rows.topLevelRow(3), 7);

        // Hidden rows have no visible place; top-level keywords are found by their whole text.
        const IndexRows::Visible bind = rows.visible(QStringLiteral("bind"));
        QCOMPARE(bind.visiblePosition(0), -1);
        QCOMPARE(bind.topLevelPosition(4), 1);
        QCOMPARE(bind.topLevelPosition(5), -1);
        QCOMPARE(rows.topLevelNamed(QStringLiteral("APPLE")), 2);
        QCOMPARE(rows.topLevelNamed(QStringLiteral("rights")), -1);
        QCOMPARE(rows.topLevelNamed(QStringLiteral("bin")), -1);
    }

    void anEmptyIndex() {
        const IndexRows rows{QList<SitemapEntry>()};
        QCOMPARE(rows.size(), 0);
        QCOMPARE(rows.visible(QString()).size(), 0);
        QCOMPARE(rows.visible(QStringLiteral("a")).size(), 0);
        QCOMPARE(rows.topLevelNamed(QStringLiteral("a")), -1);
    }
};

QTEST_MAIN(TestIndexRows)
#include "tst_indexrows.moc"
