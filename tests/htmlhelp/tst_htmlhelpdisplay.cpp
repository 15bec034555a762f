/*
 * Drives the help class through its setters and commands and compares what reaches a recording
 * viewer with what the caller set. Each test builds its own TestServices, whose file finder knows
 * only the files added to it, whose viewer stores each call in order and whose messages are kept
 * instead of shown. Display commands need a help file that has the right ending and exists, so
 * most tests add it to the finder and set it first. Reading the window handle can itself raise a
 * warning, so the place of that read within a test matters.
 */
#include "TestServices.h"
#include "htmlhelp/HTMLHelp.h"
#include "htmlhelp/PopupFont.h"

#include <QCursor>
#include <QTest>

using Icon = platform::Messages::Icon;
using Call = FakeHelpViewer::Call;

// The help class's display commands and pop-ups against a recording help viewer.
class TestHTMLHelpDisplay : public QObject {
    Q_OBJECT

    const QString helpFile = QStringLiteral("/help/Library.chm");

    // Expects exactly one message in the whole test so far. A QCOMPARE that fails here leaves only
    // this helper and not the calling test, so the callers use it as their last check.
    void expectWarning(const TestServices& t, const QString& text) {
        QCOMPARE(t.messages.shown.size(), 1);
        QCOMPARE(t.messages.shown[0].text, text);
        QCOMPARE(t.messages.shown[0].icon, Icon::Warning);
        QCOMPARE(t.messages.shown[0].buttons, platform::Messages::Buttons::Ok);
        QCOMPARE(t.messages.shown[0].title, QStringLiteral("HTML Help Class"));
    }

private Q_SLOTS:
    void newInstanceStartsEmpty() {
        TestServices t;
        HTMLHelp help(t.services);
        QVERIFY(help.HHWindow().isEmpty());
        QVERIFY(help.HHTopicURL().isEmpty());
        QVERIFY(help.CHMFile().isEmpty());
        QVERIFY(help.HHRegFileName().isEmpty());
        QVERIFY(help.HHRegFilePath().isEmpty());
        QCOMPARE(help.HHTopicID(), 0);
        QVERIFY(!help.HHShowOnTop());
        QVERIFY(!help.HHPopupCustomColors());
        // Asking for a handle when there is none returns 0 and shows a warning. The getters before
        // it must stay silent, or the count of one message would not hold.
        QCOMPARE(help.HHWndHandle(), 0);
        expectWarning(t, QStringLiteral("No HTML Help window handle to retrieve."));
    }

    void settersKeepBlanks() {
        TestServices t;
        HTMLHelp help(t.services);
        // The setter doesn't trim. Blanks are dealt with when a command is sent: the "blank
        // window" row below passes three blanks and expects a target without a window part.
        help.setHHWindow(QStringLiteral("  main "));
        QCOMPARE(help.HHWindow(), QStringLiteral("  main "));
    }

    void displayCommands_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("showOnTop");
        QTest::addColumn<int>("callingForm");
        // As a plain int, the viewer's command enum needs no registration as a meta type.
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("target");
        // The owner is the calling form when showOnTop is set and 0 otherwise. Form 9 with true
        // gives 9 in the "index" row, and the same form with false gives 0 in "index, window".
        QTest::addColumn<int>("owner");

        const QString file = helpFile;
        QTest::newRow("topic") << "topic"
                               << "" << false << 77 << int(FakeHelpViewer::DisplayTopic) << file
                               << 0;
        // A window name is added to the file after a > sign, so the file and main give
        // /help/Library.chm>main.
        QTest::newRow("topic, window")
            << "topic"
            << "main" << true << 77 << int(FakeHelpViewer::DisplayTopic) << file + ">main" << 77;
        QTest::newRow("blank window")
            << "topic"
            << "   " << true << 0 << int(FakeHelpViewer::DisplayTopic) << file << 0;
        QTest::newRow("context") << "id"
                                 << "" << false << 5 << int(FakeHelpViewer::HelpContext) << file
                                 << 0;
        QTest::newRow("context, window")
            << "id"
            << "main" << true << 5 << int(FakeHelpViewer::HelpContext) << file + ">main" << 5;
        QTest::newRow("search") << "search"
                                << "" << false << 0 << int(FakeHelpViewer::DisplaySearch) << file
                                << 0;
        QTest::newRow("index") << "index"
                               << "" << true << 9 << int(FakeHelpViewer::DisplayIndex) << file << 9;
        QTest::newRow("index, window")
            << "index"
            << "main" << false << 9 << int(FakeHelpViewer::DisplayIndex) << file + ">main" << 0;
        QTest::newRow("contents") << "contents"
                                  << "" << false << 3 << int(FakeHelpViewer::DisplayToc) << file
                                  << 0;
        QTest::newRow("contents, window")
            << "contents"
            << "nav" << true << 3 << int(FakeHelpViewer::DisplayToc) << file + ">nav" << 3;
    }
    void displayCommands() {
        QFETCH(QString, operation);
        QFETCH(QString, window);
        QFETCH(bool, showOnTop);
        QFETCH(int, callingForm);
        QFETCH(int, command);
        QFETCH(QString, target);
        QFETCH(int, owner);

        TestServices t;
        // The finder has to know the file, or the command would end in a warning and send nothing.
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        help.setHHWindow(window);
        help.setHHShowOnTop(showOnTop);
        // Both the topic address and the topic number are set for every row, so a command that
        // picked the wrong one would show up in the checks below.
        help.setHHTopicURL(QStringLiteral("tools/start.htm"));
        help.setHHTopicID(1001);
        // An operation that matches none of the names runs HHDisplayContents; the comparison of
        // the command then catches a misspelt row.
        if (operation == QLatin1String("topic"))
            help.HHDisplayTopicURL(callingForm);
        else if (operation == QLatin1String("id"))
            help.HHDisplayTopicID(callingForm);
        else if (operation == QLatin1String("search"))
            help.HHDisplaySearch(callingForm);
        else if (operation == QLatin1String("index"))
            help.HHDisplayIndex(callingForm);
        else
            help.HHDisplayContents(callingForm);

        QVERIFY(t.messages.shown.isEmpty());
        QCOMPARE(t.helpViewer.calls.size(), 1);
        const Call& call = t.helpViewer.calls[0];
        QCOMPARE(int(call.command), command);
        // QCOMPARE wants the same type on both sides, so the expected text is wrapped in an
        // optional. An empty optional would mean that no target was handed over at all.
        QCOMPARE(call.target, std::optional<QString>(target));
        QCOMPARE(call.owner, owner);
        if (command == FakeHelpViewer::DisplayTopic)
            QCOMPARE(call.topic, std::optional<QString>(QStringLiteral("tools/start.htm")));
        if (command == FakeHelpViewer::HelpContext)
            QCOMPARE(call.contextId, 1001);
        if (command == FakeHelpViewer::DisplaySearch) {
            // The search is sent with an empty query and the execute flag set, and every other
            // option stays off or at zero.
            QCOMPARE(call.search.searchQuery, QString());
            QVERIFY(call.search.execute);
            QVERIFY(!call.search.unicodeStrings);
            QVERIFY(!call.search.stemmedSearch);
            QVERIFY(!call.search.titleOnly);
            QCOMPARE(call.search.proximity, 0);
            QCOMPARE(call.search.window, QString());
        }
        // The handle the viewer returned is kept by the help object and can be read after the
        // command.
        QCOMPARE(help.HHWndHandle(), t.helpViewer.windowHandle);
    }

    void keywordOpensTheFileThenLooksUp() {
        TestServices t;
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        help.setHHKeyword(QStringLiteral("tiles;ribbon"));
        help.setHHShowOnTop(true);
        help.HHDisplayKeyword(12);

        // A keyword lookup takes two calls in this order: the file is opened without a topic, then
        // the keywords are looked up in it. Both get the calling form as owner because show-on-top
        // is set.
        QCOMPARE(t.helpViewer.calls.size(), 2);
        const Call& open = t.helpViewer.calls[0];
        QCOMPARE(open.command, FakeHelpViewer::DisplayTopic);
        QCOMPARE(open.target, std::optional<QString>(helpFile));
        QCOMPARE(open.topic, std::nullopt);
        QCOMPARE(open.owner, 12);
        const Call& lookup = t.helpViewer.calls[1];
        QCOMPARE(lookup.command, FakeHelpViewer::KeywordLookup);
        QCOMPARE(lookup.target, std::optional<QString>(helpFile));
        QCOMPARE(lookup.owner, 12);
        QCOMPARE(lookup.lookup.keywords, QStringLiteral("tiles;ribbon"));
        // Empty fields are handed over as null.
        QCOMPARE(lookup.lookup.url, std::nullopt);
        QCOMPARE(lookup.lookup.msgText, std::nullopt);
        QCOMPARE(lookup.lookup.msgTitle, std::nullopt);
        QCOMPARE(lookup.lookup.window, std::nullopt);
        QVERIFY(!lookup.lookup.reserved);
        QVERIFY(!lookup.lookup.indexOnFail);
    }

    void lookupRecordCarriesTheFilledFields() {
        TestServices t;
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        help.setHHWindow(QStringLiteral("main"));
        help.setHHALink(QStringLiteral("StartingTools"));
        help.setHHDefaultURL(QStringLiteral("welcome.html"));
        help.setHHMsgText(QStringLiteral("Nothing found."));
        help.setHHMsgTitle(QStringLiteral("Help"));
        // The viewer now answers with handle 0, as if no window had opened.
        t.helpViewer.windowHandle = 0;
        help.HHDisplayALink(55);

        // One call, no opening of the file first; the window type goes into the record.
        QCOMPARE(t.helpViewer.calls.size(), 1);
        const Call& call = t.helpViewer.calls[0];
        QCOMPARE(call.command, FakeHelpViewer::AlinkLookup);
        QCOMPARE(call.target, std::optional<QString>(helpFile));
        // Form 55 was passed, but show-on-top was never set, so the owner is 0.
        QCOMPARE(call.owner, 0);
        QCOMPARE(call.lookup.keywords, QStringLiteral("StartingTools"));
        QCOMPARE(call.lookup.url, std::optional<QString>(QStringLiteral("welcome.html")));
        QCOMPARE(call.lookup.msgText, std::optional<QString>(QStringLiteral("Nothing found.")));
        QCOMPARE(call.lookup.msgTitle, std::optional<QString>(QStringLiteral("Help")));
        QCOMPARE(call.lookup.window, std::optional<QString>(QStringLiteral("main")));
        // The viewer showed no window.
        QCOMPARE(help.HHWndHandle(), 0);
        QCOMPARE(t.messages.texts(),
                 QStringList{QStringLiteral("No HTML Help window handle to retrieve.")});
    }

    void wrongFileKindWarnsAndSendsNothing_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("hlp") << "Library.hlp";
        QTest::newRow("empty") << "";
        // The ending has to be the last part of the name: .chm followed by .bak is refused.
        QTest::newRow("chm in the middle") << "/help/Library.chm.bak";
    }
    void wrongFileKindWarnsAndSendsNothing() {
        QFETCH(QString, file);
        TestServices t;
        HTMLHelp help(t.services);
        help.setCHMFile(file);
        // The file was never added to the finder, yet the warning is about its kind, so the ending
        // is checked before existence.
        help.HHDisplayContents(1);
        help.HHDisplayKeyword(1);
        QVERIFY(t.helpViewer.calls.isEmpty());
        // Two commands give two warnings. The keyword command warns once and gives up, and does
        // not warn again for its second step.
        QCOMPARE(t.messages.shown.size(), 2);
        QCOMPARE(t.messages.shown[0].text,
                 file + QStringLiteral(" is not a valid HTML Help file."));
        QCOMPARE(t.messages.shown[0].icon, Icon::Warning);
    }

    void capitalEndingPasses() {
        TestServices t;
        // The ending is compared without regard to case, while the finder is given the name
        // exactly as it is set.
        t.fileFinder.addFile(QStringLiteral("/help/LIBRARY.CHM"));
        HTMLHelp help(t.services);
        help.setCHMFile(QStringLiteral("/help/LIBRARY.CHM"));
        help.HHDisplayIndex();
        QVERIFY(t.messages.shown.isEmpty());
        QCOMPARE(t.helpViewer.calls.size(), 1);
    }

    void missingFileWarnsAndSendsNothing() {
        TestServices t;
        HTMLHelp help(t.services);
        // The name has the right ending but the finder is empty, so the check of the kind passes
        // and the check for existence fails.
        help.setCHMFile(helpFile);
        help.HHDisplayTopicURL();
        QVERIFY(t.helpViewer.calls.isEmpty());
        expectWarning(t,
                      QStringLiteral("The file /help/Library.chm does not exist.\nPlease make "
                                     "sure the correct path and file name have been specified."));
    }

    void bareNameResolvesToTheLauncherFolder() {
        TestServices t;
        const QString resolved = t.folder.path() + QStringLiteral("/Library.chm");
        t.fileFinder.addFile(resolved);
        HTMLHelp help(t.services);
        help.setCHMFile(QStringLiteral("Library.chm"));
        help.HHDisplayContents();
        QCOMPARE(t.helpViewer.calls.size(), 1);
        QCOMPARE(t.helpViewer.calls[0].target, std::optional<QString>(resolved));
        // After the command the property holds the full path and no longer the bare name that was
        // set.
        QCOMPARE(help.CHMFile(), resolved);
    }

    void closeKeepsTheHandle() {
        TestServices t;
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        help.HHDisplayContents();
        help.HHClose();
        // The handle read next is the one from before the close. It isn't reset to 0, so that read
        // raises no warning.
        QCOMPARE(t.helpViewer.calls.last().command, FakeHelpViewer::CloseAll);
        QCOMPARE(help.HHWndHandle(), t.helpViewer.windowHandle);
        QVERIFY(t.messages.shown.isEmpty());
    }

    void windowCommandsGoToTheViewer() {
        TestServices t;
        HTMLHelp help(t.services);
        // No help file is set here: these two commands need none. The number passed is handed on
        // as owner even though show-on-top is off, unlike in the display commands.
        help.HHInvokeWhatsThisHelp(31);
        help.HHDeleteJumpURLSysMenu(32);
        QCOMPARE(t.helpViewer.calls.size(), 2);
        QCOMPARE(t.helpViewer.calls[0].command, FakeHelpViewer::ContextHelpMode);
        QCOMPARE(t.helpViewer.calls[0].owner, 31);
        QCOMPARE(t.helpViewer.calls[1].command, FakeHelpViewer::RemoveJumpItem);
        QCOMPARE(t.helpViewer.calls[1].owner, 32);
    }

    void fontText_data() {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("expected");
        // An empty font becomes Arial and an empty size 10. Bold and Italic each bring a blank
        // after them and Underline brings none, so "Arial, 8, ascii, Italic " ends in a blank and
        // the rows with underline do not.
        QTest::newRow("defaults") << ""
                                  << "" << false << false << false << "Arial, 10, ascii, ";
        QTest::newRow("bold underline")
            << "Tahoma"
            << "9" << true << false << true << "Tahoma, 9, ascii, Bold Underline";
        QTest::newRow("all") << "Verdana"
                             << "12" << true << true << true
                             << "Verdana, 12, ascii, Bold Italic Underline";
        QTest::newRow("italic") << ""
                                << "8" << false << true << false << "Arial, 8, ascii, Italic ";
    }
    void fontText() {
        QFETCH(QString, font);
        QFETCH(QString, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, expected);
        QCOMPARE(PopupFontText(font, size, bold, italic, underline), expected);
    }

    void ownTextPopupThenReset() {
        TestServices t;
        HTMLHelp help(t.services);
        help.setHHPopupType(4);
        help.setHHPopupText(QStringLiteral("Hello"));
        help.setHHPopupTextBold(true);
        help.setHHPopupTextFont(QStringLiteral("Tahoma"));
        help.setHHPopupTextColor(0x0000FF);
        help.setHHPopupBackColor(0xFFFFFF);
        // Show-on-top is off, yet the pop-up below still gets form 21 as its owner: pop-ups don't
        // follow that switch.
        help.setHHShowOnTop(false);
        QVERIFY(help.HHDisplayPopup(21));

        QCOMPARE(t.helpViewer.calls.size(), 1);
        // This reference points into the list of calls and may dangle once another call is added,
        // so it isn't used after the second pop-up.
        const Call& first = t.helpViewer.calls[0];
        QCOMPARE(first.command, FakeHelpViewer::DisplayTextPopup);
        QCOMPARE(first.owner, 21);
        QCOMPARE(first.target, std::nullopt);
        QCOMPARE(first.popup.text, std::optional<QString>(QStringLiteral("Hello")));
        QCOMPARE(first.popup.idString, 0);
        // The height is read from the cursor again here, so the check holds only while the pointer
        // stays where it was when the pop-up was shown.
        QCOMPARE(first.popup.position, QPoint(800, QCursor::pos().y()));
        QCOMPARE(first.popup.foreground, 0x0000FFu);
        QCOMPARE(first.popup.background, 0xFFFFFFu);
        QCOMPARE(first.popup.margins, QMargins(-1, -1, -1, -1));
        QCOMPARE(first.popup.font, QStringLiteral("Tahoma, 10, ascii, Bold "));

        // The look went back to the defaults; the kind and the text stayed.
        help.setHHPopupCustomColors(true);
        QVERIFY(help.HHDisplayPopup(21));
        const Call& second = t.helpViewer.calls[1];
        QCOMPARE(second.popup.text, std::optional<QString>(QStringLiteral("Hello")));
        QCOMPARE(second.popup.font, QStringLiteral("Arial, 10, ascii, "));
        // The second pop-up uses the custom pair, which was never set, so both colours are 0. The
        // switch for custom colours itself outlives the pop-up, as the check below shows.
        QCOMPARE(second.popup.foreground, 0u);
        QCOMPARE(second.popup.background, 0u);
        QVERIFY(help.HHPopupCustomColors());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void customColoursChooseTheCustomPair() {
        TestServices t;
        HTMLHelp help(t.services);
        help.setHHPopupType(4);
        help.setHHPopupText(QStringLiteral("Hi"));
        // Four different values show which pair was used: with the switch on, 3 and 4 arrive and 1
        // and 2 are ignored.
        help.setHHPopupTextColor(1);
        help.setHHPopupBackColor(2);
        help.setHHPopupCustomTextColor(3);
        help.setHHPopupCustomBackColor(4);
        help.setHHPopupCustomColors(true);
        help.HHDisplayPopup(1);
        QCOMPARE(t.helpViewer.calls[0].popup.foreground, 3u);
        QCOMPARE(t.helpViewer.calls[0].popup.background, 4u);
    }

    void popupsThatShowNothingKeepTheSettings_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        // A kind that shows nothing still returns true, and so does kind 4 with an empty text; in
        // this table only kind 2 reports false.
        QTest::newRow("none") << 0 << "Hello" << true;
        QTest::newRow("kind 3") << 3 << "Hello" << true;
        QTest::newRow("kind 5") << 5 << "Hello" << true;
        QTest::newRow("kind -1") << -1 << "Hello" << true;
        QTest::newRow("own text empty") << 4 << "" << true;
        // The program carries no string resources: the failure goes to the caller.
        QTest::newRow("string resource") << 2 << "" << false;
    }
    void popupsThatShowNothingKeepTheSettings() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, result);
        TestServices t;
        HTMLHelp help(t.services);
        help.setHHPopupType(kind);
        help.setHHPopupText(text);
        // Underline serves as the trace: it would be gone if these calls reset the look as a shown
        // pop-up does.
        help.setHHPopupTextUnderline(true);
        QCOMPARE(help.HHDisplayPopup(1), result);
        QVERIFY(t.helpViewer.calls.isEmpty());
        QVERIFY(t.messages.shown.isEmpty());
        // Still underlined on the next pop-up that is shown.
        help.setHHPopupType(4);
        help.setHHPopupText(QStringLiteral("x"));
        help.HHDisplayPopup(1);
        QCOMPARE(t.helpViewer.calls.last().popup.font,
                 QStringLiteral("Arial, 10, ascii, Underline"));
    }

    void textFileTopicPopup() {
        TestServices t;
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        // Kind 1 takes its text from a file inside the help file. The target joins the two names
        // with ::/ and the number 20 chooses the topic, so no text is passed.
        help.setHHPopupType(1);
        help.setHHPopupFile(QStringLiteral("cshelp.txt"));
        help.setHHPopupID(20);
        help.setHHShowOnTop(true);
        help.HHDisplayPopup(8);
        QCOMPARE(t.helpViewer.calls.size(), 1);
        const Call& call = t.helpViewer.calls[0];
        QCOMPARE(call.target,
                 std::optional<QString>(QStringLiteral("/help/Library.chm::/cshelp.txt")));
        QCOMPARE(call.popup.idString, 20);
        QCOMPARE(call.popup.text, std::nullopt);
        QCOMPARE(call.owner, 8);
    }

    void popupFileOfTheWrongKindWarns() {
        TestServices t;
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        help.setHHPopupType(1);
        // The help file itself is valid, so the warning can only be about the ending of the pop-up
        // file.
        help.setHHPopupFile(QStringLiteral("cshelp.htm"));
        help.HHDisplayPopup(8);
        QVERIFY(t.helpViewer.calls.isEmpty());
        expectWarning(t, QStringLiteral("The file specified as the text popup source, "
                                        "'cshelp.htm', is not a valid popup file."));
    }

    void popupLeavesTheWindowHandle() {
        TestServices t;
        t.fileFinder.addFile(helpFile);
        HTMLHelp help(t.services);
        help.setCHMFile(helpFile);
        help.HHDisplayContents();
        // The viewer would now return 999 for a new window. The help object still gives 4242, the
        // handle it got from HHDisplayContents, so a pop-up doesn't replace the stored one.
        t.helpViewer.windowHandle = 999;
        help.setHHPopupType(4);
        help.setHHPopupText(QStringLiteral("Hi"));
        help.HHDisplayPopup(1);
        QCOMPARE(help.HHWndHandle(), 4242);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that the Q_OBJECT members would be undefined at link time.
QTEST_MAIN(TestHTMLHelpDisplay)
#include "tst_htmlhelpdisplay.moc"
