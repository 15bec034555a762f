/*
 * Runs table-driven checks on the reading of help text: sitemap markup into a tree of entries,
 * character references into text, style sheet links into typed ones, and raw bytes into a string
 * by a declared or given code page. Each test runs once for every row of the _data function that
 * bears its name, and QFETCH takes the columns by their names. The nesting and index tests flatten
 * the parsed tree to one string first, so a single literal checks names, order and depth together.
 * No state passes from one test to the next.
 */
#include "SitemapOutline.h"
#include "platform/helpviewer/HelpPage.h"
#include "platform/helpviewer/HelpText.h"
#include "platform/helpviewer/Sitemap.h"

#include <QTest>

using namespace platform;

namespace {

// The list item is left open, as a nested list has to follow the object directly. The name is read
// as Latin-1 and put in unescaped, so a double quote in it would end the attribute.
QString entry(const char* name) {
    return QStringLiteral("<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"%1\">"
                          "</object>\n")
        .arg(QLatin1String(name));
}

// The value is read as UTF-8, the name as Latin-1. Both go in with one arg call, so a "%1" or "%2"
// inside a value is not replaced in turn.
QString param(const char* name, const char* value) {
    return QStringLiteral("<param name=\"%1\" value=\"%2\">")
        .arg(QLatin1String(name), QString::fromUtf8(value));
}

// Wraps the parameters in the order given; the index rows depend on that order, since a Name means
// something else before and after a Local.
QString object(const QString& params) {
    return QStringLiteral("<li><object type=\"text/sitemap\">") + params +
           QStringLiteral("</object>\n");
}

// "name: title=local, title=local; see also" for each entry, children included, one a line.
QString entriesText(const QList<SitemapEntry>& entries, int depth = 0) {
    QString text;
    for (const SitemapEntry& e : entries) {
        QStringList topics;
        // Goes by the topics, not the titles: value(i) gives an empty string where the title list
        // is shorter, so an untitled topic prints as "=a.htm".
        for (qsizetype i = 0; i < e.locals.size(); ++i)
            topics.append(e.titles.value(i) + QLatin1Char('=') + e.locals[i]);
        // Two blanks a level, so a child at depth 1 reads "  backup: =b.htm". The blank after the
        // colon stays even without topics, hence "settings: ; see settings" in the expected texts.
        text += QString(depth * 2, QLatin1Char(' ')) + e.name + QStringLiteral(": ") +
                topics.join(QStringLiteral(", "));
        if (!e.seeAlso.isEmpty())
            text += QStringLiteral("; see ") + e.seeAlso;
        // The line ends before the children are added, so they come right below their parent; an
        // empty child list adds nothing and ends the recursion.
        text += QLatin1Char('\n') + entriesText(e.children, depth + 1);
    }
    return text;
}

} // namespace

// The help viewer's reading of contents and index files, and of the pages it shows.
class TestHelpText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sitemapNesting_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // A list belongs to the entry just before it, and closing it returns to that entry's
        // level: B follows A's list and is A's sibling.
        QTest::newRow("chapters with nested lists")
            << "<ul>" + entry("A") + "<ul>" + entry("A1") + entry("A2") + "</ul>" + entry("B") +
                   "<ul>" + entry("B1") + "</ul>" + entry("C") + "</ul>"
            << "A(A1,A2) B(B1) C";
        QTest::newRow("no outer list")
            << entry("A") + "<ul>" + entry("A1") + "</ul>" + entry("B") << "A(A1) B";
        // The inner list has no entry to hang on, so A stays at the top level, and so does B once
        // that list is closed.
        QTest::newRow("a list opened before any entry")
            << "<ul><ul>" + entry("A") + "</ul>" + entry("B") + "<ul>" + entry("B1") + "</ul></ul>"
            << "A B(B1)";
        // Surplus closing tags must not take the depth below the top: two come before A and two
        // more after A1's own list has ended, yet B still lands beside A.
        QTest::newRow("more lists closed than opened")
            << "</ul></ul>" + entry("A") + "<ul>" + entry("A1") + "</ul></ul></ul>" + entry("B")
            << "A(A1) B";
        // B's list opens after A's has closed, not inside it, so B does not become A's child. C1
        // does, since its list opens while C's is still open.
        QTest::newRow("lists that follow each other are siblings")
            << "<UL>" + entry("A") + "</UL>\n<UL>" + entry("B") + "</UL>\n<UL>" + entry("C") +
                   "<UL>" + entry("C1") + "</UL></UL>"
            << "A B C(C1)";
        // The list opens before A's object has ended, so A must already count as the parent at
        // that point.
        QTest::newRow("a child list opened inside its entry's object")
            << "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"A\">"
               "<ul></object>" +
                   entry("A1") + "</ul>" + entry("B") + "</ul>"
            << "A(A1) B";
        // The second list is added to A's children after A1; it neither replaces the first list
        // nor goes under A1.
        QTest::newRow("several child lists of one entry")
            << "<ul>" + entry("A") + "<ul>" + entry("A1") + "</ul><ul>" + entry("A2") + "</ul>" +
                   entry("B") + "</ul>"
            << "A(A1,A2) B";
        // The outer of the two lists has no entry of its own, so A1 goes to the nearest entry
        // above, A. Both lists must still be counted, or B would end up at the wrong level.
        QTest::newRow("a list opened two levels deep under an entry")
            << "<ul>" + entry("A") + "<ul><ul>" + entry("A1") + "</ul></ul>" + entry("B") + "</ul>"
            << "A(A1) B";
        // The list in the comment must not count, the "site properties" object must give no entry,
        // and a "<" before a blank is plain text. Any of them misread would shift or add entries.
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

    // The entry of an index: its keyword, its topics with their titles and a "See Also".
    void indexEntries_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // With a Keyword present, even the first Name is a title. Each title waits for the next
        // Local and is used up by it.
        QTest::newRow("Keyword, then a title before each topic")
            << object(param("Keyword", "security") + param("Name", "Security Policy Tool") +
                      param("Local", "html/tool.htm") +
                      param("Name", "Security Configuration Files") +
                      param("Local", "html/files.htm"))
            << "security: Security Policy Tool=html/tool.htm, "
               "Security Configuration Files=html/files.htm\n";
        // Without a Keyword the first Name is taken as the entry's name, so nothing is left to
        // title a.htm, which prints with an empty title.
        QTest::newRow("first Name is the keyword, later ones title their topic")
            << object(param("Name", "printing") + param("Local", "a.htm") +
                      param("Name", "Printing a page") + param("Local", "b.htm"))
            << "printing: =a.htm, Printing a page=b.htm\n";
        // The title "stray" is still waiting for a Local when the object ends, so it reaches
        // neither the titles nor the topics.
        QTest::newRow("a title without a topic after it is dropped")
            << object(param("Name", "k") + param("Local", "a.htm") + param("Name", "stray"))
            << "k: =a.htm\n";
        // The Local does not become a topic here: the expected text has nothing between the colon
        // and the "; see" part. The empty second Name does not replace "settings" either.
        QTest::newRow("See Also naming the entry itself, with a stray Local")
            << object(param("Name", "settings") + param("Name", "") + param("Local", "stray.htm") +
                      param("See Also", "settings"))
            << "settings: ; see settings\n";
        QTest::newRow("See Also naming another keyword")
            << object(param("Name", "hhctrl.ocx") + param("See Also", "ActiveX control"))
            << "hhctrl.ocx: ; see ActiveX control\n";
        QTest::newRow("parameter names in any case")
            << object(param("KEYWORD", "k") + param("name", "t") + param("LOCAL", "a.htm"))
            << "k: t=a.htm\n";
        // An entry that only refers to itself still holds its children, which stand one level
        // deeper in the text.
        QTest::newRow("sub-keywords")
            << "<ul>" + object(param("Name", "files") + param("See Also", "files")) + "<ul>" +
                   object(param("Name", "backup") + param("Local", "b.htm")) + "</ul></ul>"
            << "files: ; see files\n  backup: =b.htm\n";
    }
    void indexEntries() {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(entriesText(parseSitemap(html)), expected);
    }

    // References in a sitemap's values: HTML's names and numbers; from 128 to 255 a byte of the
    // code page the file was read in, as the Windows help tools write it.
    void characterReferences_data() {
        QTest::addColumn<QString>("value");
        // Code page 0 stands for a file that was read as Unicode.
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        // &cent; is 162 and &pound; is 163; as bytes A2 and A3 of code page 932 they are the
        // half-width corner brackets.
        QTest::newRow("Japanese brackets written as cent and pound")
            << QString::fromUtf8("&cent;じ&pound;") << 932 << QString::fromUtf8("｢じ｣");
        QTest::newRow("cent in a Western file") << "&cent;" << 1252 << QString::fromUtf8("¢");
        // 150 is byte 96, the en dash of code page 1252, and 80 is its euro sign; taken as
        // Unicode, both would be control characters.
        QTest::newRow("a number from 128 in a Western file")
            << "&#150;&#x80;" << 1252 << QString::fromUtf8("–€");
        // The name gives only the byte: &Ntilde; is D1, which is the Cyrillic capital Es in 1251,
        // and &aring; is E5, the small Ie.
        QTest::newRow("Cyrillic by its Latin-1 name in a 1251 file")
            << "&Ntilde;&aring;" << 1251 << QString::fromUtf8("Се");
        QTest::newRow("bytes the code page leaves undefined are the Latin-1 character")
            << "&nbsp;&#160;&#253;&#x80;" << 932 << QString::fromUtf8("\u00a0\u00a0ý\u0080");
        // Byte FF has no character in 874 and stays U+00FF, while AA next to it has one and
        // becomes a Thai letter; the fallback works per reference, not for the whole value.
        QTest::newRow("an undefined byte of a Thai file")
            << "&#255;&#170;" << 874 << QString::fromUtf8("ÿช");
        QTest::newRow("an undefined byte of a Greek file")
            << "&#170;&#193;" << 1253 << QString::fromUtf8("ªΑ");
        // 130 is byte 82, which in 936 only begins a two-byte character. Alone it decodes to
        // nothing, so the result is U+0082.
        QTest::newRow("a lone lead byte of a Chinese file")
            << "&#130;" << 936 << QString(QChar(0x82));
        QTest::newRow("read as Unicode: the Latin-1 character")
            << "&cent;&Ntilde;" << 0 << QString::fromUtf8("¢Ñ");
        QTest::newRow("names beyond 255 are Unicode in any file")
            << "&euro;&mdash;&alpha;&hearts;&thetasym;&fnof;" << 1252
            << QString::fromUtf8("€—α♥ϑƒ");
        // 12354 is U+3042. 1F600 lies beyond 16 bits, so it has to come out as a surrogate pair of
        // two QChars.
        QTest::newRow("numbers beyond 255")
            << "&#12354;&#x1F600;" << 932 << QString::fromUtf8("あ😀");
        QTest::newRow("the markup characters")
            << "&lt;b&gt; &amp; &quot;&apos;" << 1252 << "<b> & \"'";
        // D800 is half a surrogate pair, 0 is no usable character and 99999999 lies above 10FFFF.
        // Names are matched by case, so &CENT; is unknown although &cent; is not.
        QTest::newRow("unknown names, case, no semicolon and bad numbers stay as written")
            << "&bogus; &CENT; &cent &#xD800; &#0; &#99999999;" << 1252
            << "&bogus; &CENT; &cent &#xD800; &#0; &#99999999;";
    }
    void characterReferences() {
        QFETCH(QString, value);
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QCOMPARE(decodeEntities(value, codePage), text);
        // The same in a keyword and a topic title.
        const QList<SitemapEntry> entries =
            parseSitemap(object(QStringLiteral("<param name=\"Keyword\" value=\"%1\">"
                                               "<param name=\"Name\" value=\"%1\">"
                                               "<param name=\"Local\" value=\"a.htm\">")
                                    .arg(value)),
                         codePage);
        // A failed QCOMPARE leaves the function, so entries[0] below is reached only when there is
        // an entry.
        QCOMPARE(entries.size(), 1);
        // The value must be cut out of the markup before its references are decoded: in the markup
        // row a decoded &quot; would otherwise end the attribute early.
        QCOMPARE(entries[0].name, text);
        QCOMPARE(entries[0].titles, QStringList{text});
    }

    void styleSheetLinks_data() {
        QTest::addColumn<QByteArray>("html");
        QTest::addColumn<QByteArray>("expected");
        // The type goes in right after the tag name, and the other attributes follow in their old
        // order.
        QTest::newRow("no type")
            << QByteArray("<head><link rel=\"stylesheet\" href=\"../help.css\"></head>")
            << QByteArray("<head><link type=\"text/css\" rel=\"stylesheet\" href=\"../help.css\">"
                          "</head>");
        // A rewritten tag starts with a lower-case "link" and loses its "/", while the remaining
        // attributes keep their case and their missing quotes.
        QTest::newRow("upper case, unquoted, closed with />")
            << QByteArray("<LINK REL=StyleSheet HREF=a.css />")
            << QByteArray("<link type=\"text/css\" REL=StyleSheet HREF=a.css>");
        // The old type is taken out as the plain one goes in, so the tag never carries two.
        QTest::newRow("type in capitals with a charset")
            << QByteArray("<link href='a.css' type='TEXT/CSS; charset=utf-8' rel='stylesheet'>")
            << QByteArray("<link type=\"text/css\" href='a.css' rel='stylesheet'>");
        // An empty type counts as a missing one and is replaced.
        QTest::newRow("empty type")
            << QByteArray("<link rel=\"stylesheet\" type=\"\" href=\"a.css\">")
            << QByteArray("<link type=\"text/css\" rel=\"stylesheet\" "
                          "href=\"a.css\">");
        // These come back byte for byte: a type that is already plain, a rel that is not just
        // "stylesheet", another type, and a tag that merely begins with "link". The last also
        // holds byte E9, which is not valid UTF-8 here and would be lost in a round trip through a
        // string.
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
        // The label comes back in lower case, however the page spells it.
        QTest::newRow("meta charset")
            << QByteArray("<head><meta charset=\"Windows-1251\">") << QByteArray("windows-1251");
        QTest::newRow("Content-Type, unquoted, upper case")
            << QByteArray("<HEAD><META HTTP-EQUIV=Content-Type "
                          "CONTENT=\"text/html;CHARSET=windows-1250\"></HEAD>")
            << QByteArray("windows-1250");
        // Blanks around the "=" and the inner quotes are dropped. The content comes before the
        // http-equiv, so the tag has to be read whole before it can be judged.
        QTest::newRow("Content-Type with blanks and quotes")
            << QByteArray(
                   "<meta content='text/html; charset = \"koi8-r\"' http-equiv='content-type'>")
            << QByteArray("koi8-r");
        QTest::newRow("other meta tags first")
            << QByteArray("<meta name=\"author\" content=\"x; charset=utf-8\"><meta charset=utf-8>")
            << QByteArray("utf-8");
        // An empty array means that no charset is declared; null and empty byte arrays compare
        // equal.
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
        // The qualifier is needed: inside the class the plain name finds this test slot, which
        // hides the function under test.
        QCOMPARE(platform::declaredCharset(html), charset);
    }

    void decodeHelpText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        // The code page reported back to the caller, or 0 where the text counts as Unicode or its
        // charset has no Windows code page to report. It is the number decodeEntities works with.
        QTest::addColumn<int>("readIn");
        // D1 must be followed by a continuation byte in UTF-8 and EF is none, so the text is not
        // UTF-8 and the given code page decides.
        QTest::newRow("Windows-1251 by the file's language")
            << QByteArray("\xd1\xef\xf0\xe0\xe2\xea\xe0") << 1251 << QString::fromUtf8("Справка")
            << 1251;
        QTest::newRow("Windows-1250 by the file's language")
            << QByteArray("Set\xe3ri \xfeint\xe3") << 1250 << QString::fromUtf8("Setări ţintă")
            << 1250;
        QTest::newRow("Windows-1252, not Latin-1")
            << QByteArray("\x93Quick start\x94 \x96 \x80") << 1252
            << QString::fromUtf8("“Quick start” – €") << 1252;
        // These bytes could be read as 1250 as well, but being valid UTF-8 with characters beyond
        // ASCII they are taken as that.
        QTest::newRow("valid UTF-8 stays UTF-8 whatever the language")
            << QByteArray("\xd0\xa1\xd0\xbf\xd1\x80") << 1250 << QString::fromUtf8("Спр") << 0;
        // ASCII is valid UTF-8 too, yet 932 has to be reported: the references are left as they
        // are here, and &cent; becomes a bracket later only if the code page is known.
        QTest::newRow("plain ASCII counts as the file's code page")
            << QByteArray("&cent;Index&pound;") << 932 << QStringLiteral("&cent;Index&pound;")
            << 932;
        // C3 A2 is valid UTF-8 for "â", but the declared 1250 makes two characters of it.
        QTest::newRow("the page's charset decides over UTF-8 and the language")
            << QByteArray("<meta charset=\"windows-1250\">\xc3\xa2") << 1251
            << QString::fromUtf8("<meta charset=\"windows-1250\">Ă˘") << 1250;
        QTest::newRow("a page labelled Latin-1 is Windows-1252")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=iso-8859-1\">\x80")
            << 1251
            << QString::fromUtf8("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=iso-8859-1\">€")
            << 1252;
        QTest::newRow("a page labelled Shift_JIS is in code page 932")
            << QByteArray("<meta charset=\"Shift_JIS\">\x82\xb6") << 1252
            << QString::fromUtf8("<meta charset=\"Shift_JIS\">じ") << 932;
        QTest::newRow("a page labelled GB2312 is in code page 936")
            << QByteArray("<meta charset=\"gb2312\">\xd6\xd0") << 1252
            << QString::fromUtf8("<meta charset=\"gb2312\">中") << 936;
        // F3 is decoded as KOI8-R, giving the Cyrillic Es, although 0 is reported.
        QTest::newRow("a page labelled with another charset is not in a Windows code page")
            << QByteArray("<meta charset=\"koi8-r\">\xf3") << 1251
            << QString::fromUtf8("<meta charset=\"koi8-r\">С") << 0;
        QTest::newRow("a numbered label of a code page no help file is written in")
            << QByteArray("<meta charset=\"cp866\">\x91") << 1251
            << QString::fromUtf8("<meta charset=\"cp866\">С") << 0;
        QTest::newRow("a page labelled UTF-8 is Unicode")
            << QByteArray("<meta charset=\"utf-8\">\xc3\xa2") << 1251
            << QString::fromUtf8("<meta charset=\"utf-8\">â") << 0;
        QTest::newRow("an unknown charset counts as none")
            << QByteArray("<meta charset=\"x-none\">\xfe") << 1250
            << QString::fromUtf8("<meta charset=\"x-none\">ţ") << 1250;
        // A charset label that can be read byte by byte proves the text is not UTF-16, so FE is
        // decoded by the given 1250.
        QTest::newRow("8-bit text that calls itself UTF-16 counts as naming none")
            << QByteArray("<meta charset=\"utf-16\">\xfe") << 1250
            << QString::fromUtf8("<meta charset=\"utf-16\">ţ") << 1250;
        // The length is given because the literal holds zero bytes; without it the array would end
        // after the "O". The mark itself is not part of the decoded text.
        QTest::newRow("a UTF-16 byte-order mark")
            << QByteArray("\xff\xfeO\0k\0", 6) << 1251 << QStringLiteral("Ok") << 0;
    }
    void decodeHelpText() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QFETCH(int, readIn);
        // No row expects -1, so a call that leaves the code page unset fails the comparison below.
        int used = -1;
        QCOMPARE(platform::decodeHelpText(bytes, codePage, &used), text);
        QCOMPARE(used, readIn);
    }
};

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
