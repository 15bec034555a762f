/*
 * Compares the texts of four compiled help files with the Unicode strings they should decode to.
 * The first test reads the archive directly through ChmHelpFile: title, contents, index, full-text
 * search and popup text. The other two go through ChmHelpViewer and check what a window shows,
 * namely a page's title and body, the window title and the index row a filter selects. Each row
 * opens its file afresh, so no filter or topic carries over.
 */
#include "SitemapOutline.h"
#include "platform/helpviewer/ChmHelpFile.h"
#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/helpviewer/HelpBrowser.h"
#include "platform/helpviewer/HelpWindow.h"

#include <QListWidget>
#include <QTest>

using namespace platform;

namespace {

// HELP_CODEPAGES must expand to a string literal, because it is joined to "/" at compile time.
QString helpFile(const QString& name) {
    return QStringLiteral(HELP_CODEPAGES "/") + name + QStringLiteral(".chm");
}

} // namespace

// Help files compiled from sources written in the Windows code page of their language, and one
// compiled from UTF-8 sources: every text of each reads as it was written.
class TestHelpCodePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsOfTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("title");
        // Contents and index are compared as outlines: children stand in parentheses after their
        // parent and top-level entries are separated by a space, which can also occur inside a
        // name.
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("popup");
        // The search word is in capitals while the page has "расчёт", so the search must ignore
        // case for Cyrillic too, including Ё.
        QTest::newRow("Russian, Windows-1251")
            << "Russian" << 1251 << QString::fromUtf8("Справка по программе")
            << QString::fromUtf8("Начало работы(Настройки) Romanian page")
            << QString::fromUtf8("запуск настройки язык") << QString::fromUtf8("РАСЧЁТ")
            << QStringList{QString::fromUtf8("Начало работы")}
            << QString::fromUtf8("Нажмите кнопку «Пуск».");
        // Windows-1250 has ţ with a cedilla and not the comma-below letter, so the expected
        // strings must keep the cedilla. The search word "ţinta" is the form used in the page,
        // whereas the index keyword is "ţintă".
        QTest::newRow("Romanian, Windows-1250")
            << "Romanian" << 1250 << QString::fromUtf8("Ajutor: Setări")
            << QString::fromUtf8("Setări Pagina rusă") << QString::fromUtf8("setări ţintă")
            << QString::fromUtf8("ţinta") << QStringList{QString::fromUtf8("Setări")}
            << QString::fromUtf8("Apăsaţi butonul „Start”.");
        // The curly quotes, the dash and € lie in the range 80 to 9F, where Latin-1 has only
        // control characters. The search word includes its quotes, and the page headed Prices
        // without them is not among the expected results.
        QTest::newRow("English, Windows-1252")
            << "English" << 1252 << QString::fromUtf8("“Quick start” – guide")
            << QString::fromUtf8("“Quick start” – guide Prices")
            << QString::fromUtf8("€ prices “quick start”") << QString::fromUtf8("“Prices”")
            << QStringList{QString::fromUtf8("“Quick start” – guide")}
            << QString::fromUtf8("Press “Start” – then wait.");
        // The code page is still 1251 here although the texts are UTF-8, so decoding by the
        // reported code page alone would garble them.
        QTest::newRow("UTF-8 sources with the Russian language id")
            << "Utf8" << 1251 << QString::fromUtf8("Справка по программе")
            << QString::fromUtf8("Начало работы") << QString::fromUtf8("запуск")
            << QString::fromUtf8("расчёт") << QStringList{QString::fromUtf8("Начало работы")}
            << QString::fromUtf8("Нажмите кнопку «Пуск».");
    }
    void textsOfTheFile() {
        QFETCH(QString, name);
        QFETCH(int, codePage);
        QFETCH(QString, title);
        QFETCH(QString, contents);
        QFETCH(QString, index);
        QFETCH(QString, word);
        QFETCH(QStringList, found);
        QFETCH(QString, popup);
        QString reason;
        const auto file = ChmHelpFile::open(helpFile(name), &reason);
        QVERIFY2(file, qPrintable(reason));
        QCOMPARE(file->codePage(), codePage);
        QCOMPARE(file->title(), title);
        QCOMPARE(SitemapOutline(file->contents(), QStringLiteral(" ")), contents);
        QCOMPARE(SitemapOutline(file->index(), QStringLiteral(" ")), index);
        // Search results are pairs of title and path. Only the titles are compared, and their
        // order counts.
        QStringList titles;
        for (const auto& [topicTitle, path] : file->search(word))
            titles.append(topicTitle);
        QCOMPARE(titles, found);
        // Looks up the last keyword in capitals, such as ЯЗЫК for "язык", to show that case is
        // ignored outside ASCII. Calling last() needs a non-empty index, which the comparison of
        // the index above has already ensured.
        QVERIFY(!file->keywordTopics(file->index().last().name.toUpper()).isEmpty());
        // Comparing with a filled optional makes a popup that isn't found fail as such, rather
        // than pass for an empty text.
        QCOMPARE(file->popupText(QStringLiteral("cshelp.txt"), 10), std::optional<QString>(popup));
    }

    // A page without a charset of its own is in the file's code page (or UTF-8); a page that
    // names its charset is read in that one, whatever the file's language.
    void pageShown_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        QTest::newRow("Russian page")
            << "Russian"
            << "start.html" << QString::fromUtf8("Начало работы")
            << QString::fromUtf8("Программа запускает расчёт фундамента.");
        // The two code pages disagree on the same bytes: FE is ţ in Windows-1250 but ю in
        // Windows-1251, so using the file's code page would show Cyrillic letters here.
        QTest::newRow("Windows-1250 page named so in a Russian file")
            << "Russian"
            << "romana.html" << QString::fromUtf8("Setări")
            << QString::fromUtf8("Alegeţi ţinta calculului.");
        QTest::newRow("Romanian page") << "Romanian"
                                       << "start.html" << QString::fromUtf8("Setări")
                                       << QString::fromUtf8("Alegeţi ţinta calculului.");
        // The reverse case: D1, the first letter of "Справка", would turn into Ń if read as
        // Windows-1250.
        QTest::newRow("Windows-1251 page named so in a Romanian file")
            << "Romanian"
            << "russkij.html" << QString::fromUtf8("Русский")
            << QString::fromUtf8("Справка по программе.");
        QTest::newRow("English page") << "English"
                                      << "start.html" << QString::fromUtf8("“Quick start” – guide")
                                      << QString::fromUtf8("A licence costs 5 € – see “Prices”.");
        // € is byte 80 in Windows-1252 and a control character in true Latin-1. Web browsers treat
        // the Latin-1 label as Windows-1252 as well.
        QTest::newRow("page labelled Latin-1 is read as Windows-1252")
            << "English"
            << "latin.html"
            << "Prices" << QString::fromUtf8("Each seat costs 5 € a month.");
        QTest::newRow("UTF-8 page") << "Utf8"
                                    << "start.html" << QString::fromUtf8("Начало работы")
                                    << QString::fromUtf8("Программа запускает расчёт фундамента.");
    }
    void pageShown() {
        QFETCH(QString, name);
        QFETCH(QString, topic);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.displayTopic(0, helpFile(name), topic));
        const HelpBrowser* browser = viewer.windows()[0]->browser();
        QCOMPARE(browser->documentTitle(), heading);
        // The heading is expected twice, as the document's title and as the first line of its
        // body, so both are checked for decoding.
        QCOMPARE(browser->toPlainText().trimmed(), heading + QLatin1Char('\n') + text);
    }

    void windowTitleAndIndexFilter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("keyword");
        // The filter is in capitals and the keyword in small letters, so matching must fold
        // Cyrillic case.
        QTest::newRow("Russian") << "Russian" << QString::fromUtf8("Справка по программе")
                                 << QString::fromUtf8("ЯЗ") << QString::fromUtf8("язык");
        QTest::newRow("Romanian") << "Romanian" << QString::fromUtf8("Ajutor: Setări")
                                  << QString::fromUtf8("ţin") << QString::fromUtf8("ţintă");
        // The opening quote is part of the keyword and has to be typed in the filter too.
        QTest::newRow("English") << "English" << QString::fromUtf8("“Quick start” – guide")
                                 << QString::fromUtf8("“q") << QString::fromUtf8("“quick start”");
        QTest::newRow("UTF-8") << "Utf8" << QString::fromUtf8("Справка по программе")
                               << QString::fromUtf8("зап") << QString::fromUtf8("запуск");
    }
    void windowTitleAndIndexFilter() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, filter);
        QFETCH(QString, keyword);
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.openHelpFile(helpFile(name)));
        HelpWindow* window = viewer.windows()[0];
        QCOMPARE(window->windowTitle(), title);
        window->setIndexFilter(filter);
        // The index may not be read yet when the filter is set, so this retries while events are
        // processed. Until a row is current the text is empty and can't match by accident.
        QTRY_COMPARE(window->indexList()->currentIndex().data().toString(), keyword);
    }
};

QTEST_MAIN(TestHelpCodePages)
#include "tst_helpcodepages.moc"
