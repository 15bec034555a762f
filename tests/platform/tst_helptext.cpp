#include "SitemapOutline.h"
#include "platform/helpviewer/HelpPage.h"
#include "platform/helpviewer/HelpText.h"
#include "platform/helpviewer/Sitemap.h"

#include <QTest>

using namespace platform;

namespace {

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
        QCOMPARE(SitemapOutline(parseSitemap(html), QStringLiteral(" ")), expected);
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

    void declaredCharset_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("charset");
        QTest::newRow("meta charset")
            << QByteArray("<head><meta charset=\"Windows-1251\">") << QByteArray("windows-1251");
        QTest::newRow("Content-Type, unquoted, upper case")
            << QByteArray("<HEAD><META HTTP-EQUIV=Content-Type "
                          "CONTENT=\"text/html;CHARSET=windows-1250\"></HEAD>")
            << QByteArray("windows-1250");
        QTest::newRow("Content-Type with blanks and quotes")
            << QByteArray(
                   "<meta content='text/html; charset = \"koi8-r\"' http-equiv='content-type'>")
            << QByteArray("koi8-r");
        QTest::newRow("other meta tags first")
            << QByteArray("<meta name=\"author\" content=\"x; charset=utf-8\"><meta charset=utf-8>")
            << QByteArray("utf-8");
        QTest::newRow("none") << QByteArray("<html><head><title>T</title></head><body>")
                              << QByteArray();
        QTest::newRow("only before the body")
            << QByteArray("<head></head><body><meta charset=\"windows-1251\">") << QByteArray();
        QTest::newRow("not in a comment")
            << QByteArray("<!-- <meta charset=\"windows-1251\"> --><p>") << QByteArray();
        QTest::newRow("Content-Type without a charset")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html\">")
            << QByteArray();
    }
    void declaredCharset() {
        QFETCH(QByteArray, html);
        QFETCH(QByteArray, charset);
        QCOMPARE(platform::declaredCharset(html), charset);
    }

    void decodeHelpText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        QTest::newRow("Windows-1251 by the file's language")
            << QByteArray("\xd1\xef\xf0\xe0\xe2\xea\xe0") << 1251 << QString::fromUtf8("Справка");
        QTest::newRow("Windows-1250 by the file's language")
            << QByteArray("Set\xe3ri \xfeint\xe3") << 1250 << QString::fromUtf8("Setări ţintă");
        QTest::newRow("Windows-1252, not Latin-1")
            << QByteArray("\x93Quick start\x94 \x96 \x80") << 1252
            << QString::fromUtf8("“Quick start” – €");
        QTest::newRow("valid UTF-8 stays UTF-8 whatever the language")
            << QByteArray("\xd0\xa1\xd0\xbf\xd1\x80") << 1250 << QString::fromUtf8("Спр");
        QTest::newRow("the page's charset decides over UTF-8 and the language")
            << QByteArray("<meta charset=\"windows-1250\">\xc3\xa2") << 1251
            << QString::fromUtf8("<meta charset=\"windows-1250\">Ă˘");
        QTest::newRow("a page labelled Latin-1 is Windows-1252")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=iso-8859-1\">\x80")
            << 1251
            << QString::fromUtf8("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=iso-8859-1\">€");
        QTest::newRow("an unknown charset counts as none")
            << QByteArray("<meta charset=\"x-none\">\xfe") << 1250
            << QString::fromUtf8("<meta charset=\"x-none\">ţ");
        QTest::newRow("8-bit text that calls itself UTF-16 counts as naming none")
            << QByteArray("<meta charset=\"utf-16\">\xfe") << 1250
            << QString::fromUtf8("<meta charset=\"utf-16\">ţ");
        QTest::newRow("a UTF-16 byte-order mark")
            << QByteArray("\xff\xfeO\0k\0", 6) << 1251 << QStringLiteral("Ok");
    }
    void decodeHelpText() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QCOMPARE(platform::decodeHelpText(bytes, codePage), text);
    }
};

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
