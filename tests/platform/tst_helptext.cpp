#include "platform/helpviewer/HelpPage.h"
#include "platform/helpviewer/Sitemap.h"

#include <QTest>

using namespace platform;

namespace {

// "Name(Child,Child) Name" for a list of entries.
QString outline(const QList<SitemapEntry>& entries, const QString& separator) {
    QStringList parts;
    for (const SitemapEntry& e : entries) {
        parts.append(e.children.isEmpty()
                         ? e.name
                         : e.name + QLatin1Char('(') + outline(e.children, QStringLiteral(",")) +
                               QLatin1Char(')'));
    }
    return parts.join(separator);
}

QString entry(const char* name) {
    return QStringLiteral("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                          "</object>\n")
        .arg(QLatin1String(name));
}

} // namespace

// The help viewer's reading of contents and index files, and of the pages it shows.
class TestHelpText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sitemapNesting_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        QTest::newRow("chapters with nested lists")
            << "<ul>" + entry("A") + "<ul>" + entry("A1") + entry("A2") + "</ul>" + entry("B") +
                   "<ul>" + entry("B1") + "</ul>" + entry("C") + "</ul>"
            << "A(A1,A2) B(B1) C";
        QTest::newRow("no outer list")
            << entry("A") + "<ul>" + entry("A1") + "</ul>" + entry("B") << "A(A1) B";
        QTest::newRow("a list opened before any entry")
            << "<ul><ul>" + entry("A") + "</ul>" + entry("B") + "<ul>" + entry("B1") + "</ul></ul>"
            << "A B(B1)";
        QTest::newRow("more lists closed than opened")
            << "</ul></ul>" + entry("A") + "<ul>" + entry("A1") + "</ul></ul></ul>" + entry("B")
            << "A(A1) B";
        QTest::newRow("comments, upper case, unquoted values, a lone <, other objects")
            << QStringLiteral("<!-- <ul> --><OBJECT type=\"text/site properties\">"
                              "<param name=\"Name\" value=\"Site\"></OBJECT><UL>"
                              "<LI><OBJECT type=text/sitemap><PARAM name=Name value='R&amp;D'>"
                              "</OBJECT> 1 < 2 <UL>") +
                   entry("Inner") + "</UL>" + entry("Next") + "</UL>"
            << "R&D(Inner) Next";
    }
    void sitemapNesting() {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(outline(parseSitemap(html), QStringLiteral(" ")), expected);
    }

    void styleSheetLinks_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no type")
            << QByteArray("<head><link rel=\"stylesheet\" href=\"../help.css\"></head>")
            << QByteArray("<head><link type=\"text/css\" rel=\"stylesheet\" href=\"../help.css\">"
                          "</head>");
        QTest::newRow("upper case, unquoted, closed with />")
            << QByteArray("<LINK REL=StyleSheet HREF=a.css />")
            << QByteArray("<link type=\"text/css\" REL=StyleSheet HREF=a.css>");
        QTest::newRow("type in capitals with a charset")
            << QByteArray("<link href='a.css' type='TEXT/CSS; charset=utf-8' rel='stylesheet'>")
            << QByteArray("<link type=\"text/css\" href='a.css' rel='stylesheet'>");
        QTest::newRow("empty type")
            << QByteArray("<link rel=\"stylesheet\" type=\"\" href=\"a.css\">")
            << QByteArray("<link type=\"text/css\" rel=\"stylesheet\" "
                          "href=\"a.css\">");
        const QByteArray unchanged[] = {
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"a.css\">",
            "<link rel=\"alternate stylesheet\" href=\"a.css\">",
            "<link rel=\"icon\" href=\"a.ico\">",
            "<link rel=\"stylesheet\" type=\"text/xsl\" href=\"a.xsl\">",
            "<linkage rel=\"stylesheet\"><p>caf\xe9 &lt; link</p>",
        };
        for (const QByteArray& html : unchanged)
            QTest::newRow(html.constData()) << html << html;
    }
    void styleSheetLinks() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, expected);
        QCOMPARE(withTypedStyleSheetLinks(html), expected);
    }
};

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
