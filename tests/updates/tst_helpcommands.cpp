/*
 * Sends help commands and addresses to the functions under test with fake services behind them,
 * then reads back what the fakes recorded: programs started, addresses opened, prompts, message
 * boxes and settings. A command is normalised, looked up as a HelpAction and carried out; the
 * updates page is opened directly, while the other web rows first ask for a browser and start it
 * from the PATH. Tests that need services build their own, so no answer or setting passes between
 * them. What they share is the PATH, replaced in initTestCase before a browser is looked up and
 * put back in cleanupTestCase.
 */
#include "FakeUpdateInfo.h"
#include "FakeUpdateStatusView.h"
#include "LauncherSettings.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "updates/BrowserChooser.h"
#include "updates/HelpCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Module_Update::HelpAction;
// Lets a HelpAction travel in a QVariant, which addColumn and QFETCH need. The macro specialises a
// Qt template, so it stands outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(HelpAction)

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;
// The prompt as the fake records it, compared whole, so a changed order or one name more fails the
// tests. EDGE is not in it, although browserChoice() shows that it is accepted as an answer.
const QString Prompt = QStringLiteral("Browser: CHROME, FIREFOX, IE, OPERA, MAXTHON|Benchlight");

} // namespace

// The help and web commands by name and the browser chooser.
class TestHelpCommands : public QObject {
    Q_OBJECT
private:
    QTemporaryDir bin; // stands for the PATH: only the browsers put here exist
    QByteArray savedPath;

    // RunHelpCommand takes the command by reference and writes the normalised form back into it,
    // so the const name is copied first. The written form is dropped here; normalisation() checks
    // it.
    void run(TestServices& t, FakeUpdateStatusView& view, const QString& name) {
        QString command = name;
        Module_Update::RunHelpCommand(t.services, t.run, view, command);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(bin.isValid());
        QVERIFY(TestFiles::WriteExecutable(bin.filePath("firefox")));
        // Only the second of the two program names listed for EDGE exists, so the search has to go
        // on after microsoft-edge is not found.
        QVERIFY(TestFiles::WriteExecutable(bin.filePath("microsoft-edge-stable")));
        savedPath = qgetenv("PATH");
        // PATH becomes this one folder, so browsers installed on the machine cannot change a
        // result: firefox and Edge are found, chrome and opera are not.
        qputenv("PATH", QFile::encodeName(bin.path()));
    }
    void cleanupTestCase() { qputenv("PATH", savedPath); }

    void normalisation_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("lower case") << "info"
                                    << "INFO";
        QTest::newRow("blanks both ends") << " Info "
                                          << "INFO";
        QTest::newRow("single letter") << "a"
                                       << "A";
        QTest::newRow("inner blank kept") << " in fo"
                                          << "IN FO";
        QTest::newRow("underscores") << "id_help_faq  "
                                     << "ID_HELP_FAQ";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only blanks") << "   "
                                     << "";
    }
    void normalisation() {
        QFETCH(QString, command);
        QFETCH(QString, normalised);
        QCOMPARE(Module_Update::NormaliseHelpCommand(command), normalised);
        // This half checks that RunHelpCommand hands the same form back through its argument. Some
        // rows are real commands and do run: INFO and A find no component, and ID_HELP_FAQ meets a
        // prompt without a queued answer, which counts as cancelled.
        TestServices t;
        FakeUpdateStatusView view;
        QString written = command;
        Module_Update::RunHelpCommand(t.services, t.run, view, written);
        QCOMPARE(written, normalised);
    }

    void rows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<HelpAction>("action");
        QTest::newRow("RSS") << "RSS" << HelpAction::UpdatesPage;
        for (const char* name : {"INFO", "ID_HELP_INFORMAZIONI", "ID_HELP_INFO", "A"})
            QTest::newRow(name) << name << HelpAction::Information;
        for (const char* name : {"SUPPORT", "TICKET"})
            QTest::newRow(name) << name << HelpAction::Support;
        for (const char* name : {"S", "ID_HELP_SUPPORTO", "ID_HELP_CONTATTACI", "ID_HELP_CONTACT",
                                 "SUPPORTO", "CONTATTI"})
            QTest::newRow(name) << name << HelpAction::Contact;
        for (const char* name : {"O", "ONLINE", "ID_HELP_KARNELOONLINE", "ID_HELP_TENDRO"})
            QTest::newRow(name) << name << HelpAction::Online;
        for (const char* name : {"F", "FAQ", "ID_HELP_HELPONLINE", "ID_HELP_FAQ"})
            QTest::newRow(name) << name << HelpAction::Faq;
        QTest::newRow("updater") << "ID_HELP_VERSIONECONTROLLOAGGIORNAMENTI" << HelpAction::Updater;
        // Near misses that must stay without an action: a longer word (INFORMATION), a part of a
        // name (RS, ID_HELP), and forms that only normalising would turn into INFO.
        for (const char* name : {"", "HELP", "INFORMATION", "info", "INFO ", "RS", "ID_HELP"})
            QTest::newRow(qPrintable(QStringLiteral("none '%1'").arg(name)))
                << name << HelpAction::None;
    }
    void rows() {
        QFETCH(QString, name);
        QFETCH(HelpAction, action);
        QCOMPARE(Module_Update::HelpActionFor(name), action);
    }

    void informationAsksTheComponent() {
        TestServices t;
        FakeUpdateStatusView view;
        auto* info = new FakeUpdateInfo;
        t.run.UpdateInfo.reset(info);
        run(t, view, QStringLiteral(" Info "));
        run(t, view, QStringLiteral("a"));
        QCOMPARE(info->calls, QStringList({"ShowInformation", "ShowInformation"}));
        // A failure of the component is not reported to the user: the command ends without a
        // message box.
        info->failing = {QStringLiteral("ShowInformation")};
        run(t, view, QStringLiteral("INFO"));
        QVERIFY(t.messages.shown.isEmpty());
    }

    // UpdateInfo is still empty here, so the command has to test for it before the call, and
    // nothing else is tried instead.
    void informationBeforeTheComponentExists() {
        TestServices t;
        FakeUpdateStatusView view;
        run(t, view, QStringLiteral("INFO"));
        QVERIFY(t.messages.shown.isEmpty());
        QVERIFY(t.shell.starts.isEmpty());
    }

    void unknownCommandDoesNothing() {
        TestServices t;
        FakeUpdateStatusView view;
        auto* info = new FakeUpdateInfo;
        t.run.UpdateInfo.reset(info);
        run(t, view, QStringLiteral("HELP"));
        QVERIFY(info->calls.isEmpty());
        QVERIFY(t.messages.shown.isEmpty());
        QVERIFY(t.messages.prompts.isEmpty());
        QVERIFY(t.shell.opened.isEmpty());
        QVERIFY(t.shell.starts.isEmpty());
        QVERIFY(view.events.isEmpty());
    }

    // The page is the site with updates/ appended: a stored site ending in base/ is opened at
    // base/updates/. A stored value that is no web address counts as none, and the default site is
    // used.
    void updatesPage_data() {
        QTest::addColumn<QString>("site"); // empty: no setting
        QTest::addColumn<QString>("opened");
        QTest::newRow("default site") << ""
                                      << "https://www.karnelo.example/updates/";
        QTest::newRow("site from the settings") << "http://updates.test.example/base/"
                                                << "http://updates.test.example/base/updates/";
        QTest::newRow("not a web address") << "file:///etc"
                                           << "https://www.karnelo.example/updates/";
        QTest::newRow("no scheme") << "www.example.com"
                                   << "https://www.karnelo.example/updates/";
    }
    void updatesPage() {
        QFETCH(QString, site);
        QFETCH(QString, opened);
        TestServices t;
        FakeUpdateStatusView view;
        if (!site.isEmpty())
            t.settings.write(App, Section, QStringLiteral("UpdateSite"), site);
        run(t, view, QStringLiteral("rss"));
        QCOMPARE(t.shell.opened, QList<QUrl>({QUrl(opened)}));
        QVERIFY(t.messages.prompts.isEmpty());
    }

    void updatesPageWithoutBrowserNamesTheAddress() {
        TestServices t;
        FakeUpdateStatusView view;
        // The shell refuses to open the address, so the message has to name it for the user.
        t.shell.openResult = false;
        run(t, view, QStringLiteral("RSS"));
        QCOMPARE(t.messages.texts(),
                 QStringList{QStringLiteral("Cannot open: https://www.karnelo.example/updates/")});
    }

    void webRowsGoThroughTheChosenBrowser_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("address");
        QTest::newRow("SUPPORT") << "SUPPORT"
                                 << "https://support.karnelo.example/";
        QTest::newRow("TICKET") << "ticket"
                                << "https://support.karnelo.example/";
        QTest::newRow("S") << "S"
                           << "https://www.karnelo.example/contact/";
        QTest::newRow("ONLINE") << "ONLINE"
                                << "https://www.karnelo.example/Tendro/";
        QTest::newRow("FAQ") << "FAQ"
                             << "https://www.karnelo.example/faq/";
    }
    void webRowsGoThroughTheChosenBrowser() {
        QFETCH(QString, command);
        QFETCH(QString, address);
        TestServices t;
        FakeUpdateStatusView view;
        // The answer has to be queued before the command runs, because the prompt takes it during
        // the call.
        t.messages.inputs.enqueue(QStringLiteral("Firefox"));
        run(t, view, command);
        QCOMPARE(t.messages.prompts, QStringList({Prompt}));
        QCOMPARE(t.shell.starts.size(), 1);
        // The program is the full path found through the PATH and the address is its one argument;
        // nothing goes through the shell's own opening of addresses.
        QCOMPARE(t.shell.starts[0].program, bin.filePath("firefox"));
        QCOMPARE(t.shell.starts[0].arguments, QStringList({address}));
        QVERIFY(t.shell.opened.isEmpty());
    }

    // An empty list and no list differ: IE is a known name without a program here, which gives "Ie
    // not found" in browserChoice(), while an unknown name gives "Choose the browser".
    void browserTable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QStringList>("programs");
        QTest::newRow("CHROME") << "CHROME" << true
                                << QStringList({"google-chrome", "google-chrome-stable"});
        QTest::newRow("FIREFOX") << "FIREFOX" << true << QStringList({"firefox", "firefox-esr"});
        QTest::newRow("IE") << "IE" << true << QStringList();
        QTest::newRow("OPERA") << "OPERA" << true << QStringList({"opera"});
        QTest::newRow("MAXTHON") << "MAXTHON" << true << QStringList({"maxthon"});
        QTest::newRow("EDGE") << "EDGE" << true
                              << QStringList({"microsoft-edge", "microsoft-edge-stable"});
        // The table knows upper-case names alone, so the caller raises the case of an answer
        // before the lookup; it does not trim it.
        QTest::newRow("lower case is no name") << "chrome" << false << QStringList();
        QTest::newRow("blank after the name") << "CHROME " << false << QStringList();
        QTest::newRow("SAFARI") << "SAFARI" << false << QStringList();
    }
    void browserTable() {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(QStringList, programs);
        const auto found = Module_Update::BrowserExecutables(name);
        QCOMPARE(found.has_value(), known);
        if (found)
            QCOMPARE(*found, programs);
    }

    void browserChoice_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("program"); // empty: nothing started
        QTest::addColumn<QString>("message"); // empty: no message
        QTest::newRow("firefox in lower case") << "firefox"
                                               << "firefox"
                                               << "";
        QTest::newRow("edge, although not offered") << "edge"
                                                    << "microsoft-edge-stable"
                                                    << "";
        QTest::newRow("opera missing") << "opera"
                                       << ""
                                       << "opera not found";
        QTest::newRow("ie never on linux") << "Ie"
                                           << ""
                                           << "Ie not found";
        QTest::newRow("misspelt") << "firefx"
                                  << ""
                                  << "Choose the browser";
        QTest::newRow("blank makes it unknown") << "firefox "
                                                << ""
                                                << "Choose the browser";
    }
    void browserChoice() {
        QFETCH(QString, answer);
        QFETCH(QString, program);
        QFETCH(QString, message);
        TestServices t;
        t.messages.inputs.enqueue(answer);
        Module_Update::OpenInBrowser(t.services, QStringLiteral("https://www.karnelo.example/a"));

        QCOMPARE(t.messages.prompts, QStringList({Prompt}));
        // The answer is stored exactly as typed and whatever comes of it, so even firefx is kept.
        // Messages repeat the typed form too: Ie, not IE.
        QCOMPARE(t.settings.read(App, Section, QStringLiteral("browser default"), QString()),
                 answer);
        if (program.isEmpty()) {
            QVERIFY(t.shell.starts.isEmpty());
        } else {
            QCOMPARE(t.shell.starts.size(), 1);
            QCOMPARE(t.shell.starts[0].program, bin.filePath(program));
            QCOMPARE(t.shell.starts[0].arguments,
                     QStringList({QStringLiteral("https://www.karnelo.example/a")}));
        }
        if (message.isEmpty()) {
            QVERIFY(t.messages.shown.isEmpty());
        } else {
            QCOMPARE(t.messages.texts(), QStringList({message}));
            QCOMPARE(t.messages.shown[0].icon, platform::Messages::Icon::None);
            QCOMPARE(t.messages.shown[0].buttons, platform::Messages::Buttons::Ok);
            QCOMPARE(t.messages.shown[0].title, QStringLiteral("Benchlight"));
        }
    }

    void storedChoiceIsOfferedNextTime() {
        TestServices t;
        t.messages.inputs.enqueue(QStringLiteral("chrome"));
        Module_Update::OpenInBrowser(t.services, QStringLiteral("https://h.example/"));
        // Nothing is queued for this second prompt, so it counts as cancelled. It still records
        // the default offered, chrome, and leaves the messages at the one from the first call.
        Module_Update::OpenInBrowser(t.services, QStringLiteral("https://h.example/"));
        QCOMPARE(t.messages.inputDefaults, QStringList({QString(), QStringLiteral("chrome")}));
        QCOMPARE(t.messages.texts(), QStringList({"chrome not found"}));
    }

    void cancelOrEmptyAnswerDoesNothing_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("empty answer") << false;
    }
    void cancelOrEmptyAnswerDoesNothing() {
        QFETCH(bool, cancel);
        TestServices t;
        // The key is in capitals here and in small letters in browserChoice(); the stored value is
        // offered all the same, so the case of the key does not matter.
        t.settings.write(App, Section, QStringLiteral("BROWSER DEFAULT"),
                         QStringLiteral("FIREFOX"));
        // An empty queue stands for Cancel, a queued empty text for a prompt confirmed with
        // nothing typed.
        if (!cancel)
            t.messages.inputs.enqueue(QString());
        // Counted after the write above, so the comparison below sees only what OpenInBrowser
        // writes. The stored FIREFOX must survive both kinds of answer.
        const int writes = t.settings.writeCount;
        Module_Update::OpenInBrowser(t.services, QStringLiteral("https://h.example/"));
        QCOMPARE(t.messages.inputDefaults, QStringList({QStringLiteral("FIREFOX")}));
        QCOMPARE(t.settings.writeCount, writes);
        QVERIFY(t.shell.starts.isEmpty());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void emptyAddressStartsTheBrowserAlone() {
        TestServices t;
        t.messages.inputs.enqueue(QStringLiteral("FIREFOX"));
        Module_Update::OpenInBrowser(t.services, QString());
        QCOMPARE(t.shell.starts.size(), 1);
        QVERIFY(t.shell.starts[0].arguments.isEmpty());
    }

    // An address needs http or https and no blanks to be opened. Passed on as it is,
    // --new-instance would reach the browser as an option. An empty address is the exception, as
    // the test above shows.
    void onlyWebAddressesAreOpened_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("option-like") << "--new-instance";
        QTest::newRow("relative") << "www.karnelo.example";
        QTest::newRow("blank inside") << "https://h.example/a b";
    }
    void onlyWebAddressesAreOpened() {
        QFETCH(QString, address);
        TestServices t;
        // A usable answer is waiting, so the test fails if the address gets as far as the prompt:
        // the check has to come first.
        t.messages.inputs.enqueue(QStringLiteral("FIREFOX"));
        Module_Update::OpenInBrowser(t.services, address);
        QVERIFY(t.shell.starts.isEmpty());
        QVERIFY(t.messages.prompts.isEmpty());
    }

    void updaterRowStartsTheStoredUpdaterAsAProgram() {
        TestServices t;
        FakeUpdateStatusView view;
        QVERIFY(QDir(t.folder.path()).mkpath("auto update"));
        // A blank and a semicolon in the path: a command line would be split at them, so the path
        // has to be passed as the program itself, with no arguments.
        const QString updater = t.folder.filePath("auto update/Autoupdate; echo x");
        QVERIFY(TestFiles::WriteExecutable(updater));
        t.settings.write(QStringLiteral("Karnelo Autoupdate"), Section, QStringLiteral("Path"),
                         updater);
        run(t, view, QStringLiteral("id_help_versionecontrolloaggiornamenti"));
        QCOMPARE(t.shell.starts.size(), 1);
        QCOMPARE(t.shell.starts[0].program, updater);
        QVERIFY(t.shell.starts[0].arguments.isEmpty());
        QCOMPARE(view.closes, 0);
    }

    void updaterRowFallsBackToTheUpdaterStart() {
        TestServices t;
        FakeUpdateStatusView view;
        t.settings.write(QStringLiteral("Karnelo Autoupdate"), Section, QStringLiteral("Path"),
                         t.folder.filePath("missing"));
        // The stored path names no file, so the command takes the general updater start instead.
        // With the check marked as done, that start shows this text and runs no program.
        t.run.UpdateMessage = QStringLiteral("No updates available");
        t.run.UpdateCheckDone = true;
        run(t, view, QStringLiteral("ID_HELP_VERSIONECONTROLLOAGGIORNAMENTI"));
        QVERIFY(t.shell.starts.isEmpty());
        QCOMPARE(t.messages.texts(), QStringList({"No updates available"}));
    }
};

// Supplies main() and runs the private slots, each test once for every row of its _data slot. The
// moc file follows the class because Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestHelpCommands)
#include "tst_helpcommands.moc"
