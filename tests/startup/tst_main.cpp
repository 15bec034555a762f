#include "FailingFileWriter.h"
#include "FakeUpdateInfo.h"
#include "LauncherSettings.h"
#include "TestServices.h"
#include "UnusableUpdateSites.h"

#include "core/ModulePUB.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "platform/IniSettingsStore.h"
#include "startup/Main.h"
#include "updates/UpdateInfoComponent.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <clocale>

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;

// The launcher's version as the build declares it, with the build number 0 in third place.
QString expectedVersion() {
    return QStringLiteral("%1.%2.0.%3")
        .arg(BENCHLIGHT_VERSION_MAJOR)
        .arg(BENCHLIGHT_VERSION_MINOR)
        .arg(BENCHLIGHT_VERSION_REVISION);
}

// A file that cannot be opened gives the same empty result as an empty file, so comparing two
// results does not prove that the file exists.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One start of the launcher with recording stand-ins for the dialog, the main window and the
// update component.
struct Start {
    // The callbacks capture this and read the members when they are called, not here. A test can
    // therefore still change dialogChoice, failing or createUpdateInfo after construction, and the
    // object must stay where it was built.
    Start() {
        options.splashIntervalMs = 5;
        // Does what the start relies on the real dialog for: sets the language of the run and
        // stores it. An empty dialogChoice would leave the run without a language.
        options.showLanguageDialog = [this](const platform::Services& services, RunState& r) {
            ++dialogShown;
            r.CurrentLanguage = dialogChoice;
            ModulePUB::SaveSetting(services, QStringLiteral("language"), dialogChoice);
        };
        options.showMainWindow = [this] {
            ++mainWindowShown;
            updateInfoWhileMainWindowShown = ts.run.UpdateInfo != nullptr;
            splashRunningWhileMainWindowShown = ts.run.SplashRunning;
            mainWindow.show();
        };
        options.createUpdateInfo = [this](const platform::Services&) {
            splashRunningAtCreation = ts.run.SplashRunning;
            mainWindowsBeforeCreation = mainWindowShown;
            // Returning null plays a component that cannot be created. Both returns spell out the
            // base pointer type because a lambda without a declared return type needs them to
            // agree.
            if (!createUpdateInfo)
                return std::unique_ptr<UpdateInfoService>();
            auto made = std::make_unique<FakeUpdateInfo>();
            made->failing = failing;
            // The raw pointer is taken before ownership moves to the caller. It is only an
            // observer, usable as long as the run keeps the component.
            updateInfo = made.get();
            return std::unique_ptr<UpdateInfoService>(std::move(made));
        };
    }
    // Returns once the splash has finished and the later steps have run or failed, so tests can
    // check results directly without waiting for events.
    void run() { Startup::Main(ts.services, ts.run, options); }
    // A key that was never stored reads as "?", which keeps it apart from one stored empty.
    QString setting(const QString& key) const { return ts.settings.read(App, Section, key, "?"); }

    TestServices ts;
    Startup::StartOptions options;
    QWidget mainWindow;
    QString dialogChoice = QStringLiteral("EN");
    int dialogShown = 0;
    int mainWindowShown = 0;
    // These four start with the opposite of what a good start records, or with an impossible
    // count, so a callback that never ran fails the checks instead of passing them by default.
    bool updateInfoWhileMainWindowShown = true;
    bool splashRunningWhileMainWindowShown = false;
    bool splashRunningAtCreation = true;
    int mainWindowsBeforeCreation = -1;
    bool createUpdateInfo = true;
    QStringList failing;
    FakeUpdateInfo* updateInfo = nullptr;
};

} // namespace

// Qt Test calls the slot with the _data suffix first and then runs the test slot once for each
// row, so every row gets its own Start and nothing carries over between rows.
class TestMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageDialogOnlyForAnEmptyCode_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("language");
        QTest::newRow("never stored") << false << QString() << true << "EN";
        QTest::newRow("stored empty") << true << QString("") << true << "EN";
        // Only a truly empty code opens the dialog. Two blanks count as a code and must reach the
        // run untrimmed; likewise "it" must not be changed to upper case.
        QTest::newRow("blanks only") << true << QString("  ") << false << "  ";
        QTest::newRow("stored code") << true << QString("RO") << false << "RO";
        QTest::newRow("lower case") << true << QString("it") << false << "it";
    }
    void languageDialogOnlyForAnEmptyCode() {
        QFETCH(bool, stored);
        QFETCH(QString, storedCode);
        QFETCH(bool, dialog);
        QFETCH(QString, language);
        Start start;
        // Skipping the write keeps "never stored" distinct from "stored empty", where the key
        // exists with no text.
        if (stored)
            start.ts.settings.write(App, Section, "language", storedCode);
        start.run();
        QCOMPARE(start.dialogShown, dialog ? 1 : 0);
        QCOMPARE(start.ts.run.CurrentLanguage, language);
        QVERIFY(start.updateInfo);
        // Argument 1 of Init is the language. value() gives an empty string if Init got fewer
        // arguments, so the comparison fails rather than reading out of range.
        QCOMPARE(start.updateInfo->initArguments.value(1), language);
    }

    void pathIsStoredOnEveryStart_data() {
        QTest::addColumn<QString>("before");
        // Counts the writes made by the start itself, not those of the test's preparation.
        QTest::addColumn<int>("writes");
        QTest::newRow("first start") << QString() << 1;
        QTest::newRow("moved launcher") << QStringLiteral("/old/place/Benchlight.exe") << 1;
        // Stored the same already: nothing to write.
        QTest::newRow("same place") << QStringLiteral("<folder>/Benchlight.exe") << 0;
    }
    void pathIsStoredOnEveryStart() {
        QFETCH(QString, before);
        QFETCH(int, writes);
        Start start;
        const QString expected = start.ts.folder.path() + QStringLiteral("/Benchlight.exe");
        start.ts.settings.write(App, Section, "language", "IT");
        // The folder is known only once Start exists, so rows carry a "<folder>" marker that is
        // filled in here. The key is written as "path" and read back as "Path": the "same place"
        // row, where nothing is rewritten, relies on key lookup ignoring case.
        if (!before.isEmpty())
            start.ts.settings.write(App, Section, "path",
                                    before.replace("<folder>", start.ts.folder.path()));
        // Taken after the preparation, which has made one or two writes. For "same place" that is
        // two before and two after the start.
        const int writesBefore = start.ts.settings.writeCount;
        start.run();
        QCOMPARE(start.setting("Path"), expected);
        // With the language stored, "Path" is the one value a start may write.
        QCOMPARE(start.ts.settings.writeCount, writesBefore + writes);
    }

    // On a full disk a start whose path is stored already goes on as usual; one that must store
    // it ends, naming the settings file and the system's reason, and the file stays as it was.
    void aStartOnAFullDisk_data() {
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<bool>("starts");
        QTest::newRow("nothing changed") << QStringLiteral("<folder>/Benchlight.exe") << true;
        QTest::newRow("launcher moved") << QStringLiteral("/old/place/Benchlight.exe") << false;
    }
    void aStartOnAFullDisk() {
        QFETCH(QString, storedPath);
        QFETCH(bool, starts);
        // The expected message contains the system's error text in English, so the locale is fixed
        // to keep a translated text out of it.
        std::setlocale(LC_ALL, "C");
        Start start;
        QTemporaryDir config;
        auto writer = std::make_unique<FailingFileWriter>();
        // The store takes ownership of the writer; this pointer is kept to switch the failure on
        // later and is valid only while the store lives.
        FailingFileWriter* disk = writer.get();
        platform::IniSettingsStore store(config.path(), std::move(writer));
        // Both preparing writes must succeed, so they come before the failure is switched on. With
        // the language stored, the dialog does not open, and the path is the one value left to
        // write.
        QVERIFY(store.write(App, Section, "Path",
                            storedPath.replace("<folder>", start.ts.folder.path())));
        QVERIFY(store.write(App, Section, "language", "IT"));
        const QString file = config.path() + QLatin1Char('/') + LauncherSettings::FileName;
        const QByteArray before = contentsOf(file);
        disk->failAt = FailingFileWriter::Stage::Write;
        // Replaces the fixture's own settings for this start. start.setting() would still read the
        // old ones, which is why the file itself is compared below.
        start.ts.services.settings = &store;

        start.run();

        QCOMPARE(contentsOf(file), before);
        QCOMPARE(start.mainWindowShown, starts ? 1 : 0);
        QCOMPARE(start.ts.endProgramCalls, starts ? 0 : 1);
        QCOMPARE(start.ts.messages.texts(),
                 starts ? QStringList()
                        : QStringList{QStringLiteral("Benchlight could not start: the setting "
                                                     "\"Path\" could not be stored in ") +
                                      file + QStringLiteral(": No space left on device.")});
    }

    // The folder and the file name are joined with a slash whatever the folder ends in, so "/"
    // gives a double slash, and the stored text is expected exactly so.
    void pathOfALauncherInTheRootFolder() {
        Start start;
        start.ts.services.launcherFolder = QStringLiteral("/");
        start.ts.settings.write(App, Section, "language", "IT");
        start.run();
        QCOMPARE(start.setting("Path"), QStringLiteral("//Benchlight.exe"));
    }

    void helpFileOfTheRunsLanguage_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("storedCode");
        QTest::addColumn<QString>("dialogChoice");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("helpFile");
        QTest::newRow("stored code")
            << true << "EN"
            << "" << QStringList{"Benchlight_EN.chm"} << "Benchlight_EN.chm";
        // Both files exist, so finding the English one shows that the dialog's answer decides, and
        // that the help file is looked up after the dialog has closed.
        QTest::newRow("dialog's choice")
            << false << ""
            << "EN" << QStringList{"Benchlight_IT.chm", "Benchlight_EN.chm"} << "Benchlight_EN.chm";
        // The file name carries the code in capitals even when the stored code is lower case.
        QTest::newRow("lower-case code")
            << true << "it"
            << "" << QStringList{"Benchlight_IT.chm"} << "Benchlight_IT.chm";
        // Help in another language is not a substitute: with only the Italian file present, a
        // Romanian run gets an empty path.
        QTest::newRow("no fallback language") << true << "RO"
                                              << "" << QStringList{"Benchlight_IT.chm"} << "";
    }
    void helpFileOfTheRunsLanguage() {
        QFETCH(bool, stored);
        QFETCH(QString, storedCode);
        QFETCH(QString, dialogChoice);
        QFETCH(QStringList, files);
        QFETCH(QString, helpFile);
        Start start;
        if (stored)
            start.ts.settings.write(App, Section, "language", storedCode);
        start.dialogChoice = dialogChoice;
        const QString help = start.ts.folder.path() + QStringLiteral("/Help/");
        QVERIFY(QDir().mkpath(help));
        for (const QString& name : files) {
            // Opening for writing creates an empty file, which is enough here: the start only has
            // to find it, not read it.
            QFile file(help + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        start.run();
        QCOMPARE(start.ts.run.HelpFile, helpFile.isEmpty() ? QString() : help + helpFile);
    }

    void updateComponentComesAfterTheSplash_data() {
        QTest::addColumn<QString>("storedSite");
        QTest::addColumn<QString>("site");
        QTest::newRow("default site") << QString() << "https://www.karnelo.example";
        QTest::newRow("site setting") << "https://updates.example.org"
                                      << "https://updates.example.org";
    }
    void updateComponentComesAfterTheSplash() {
        QFETCH(QString, storedSite);
        QFETCH(QString, site);
        Start start;
        start.ts.settings.write(App, Section, "language", "IT");
        if (!storedSite.isEmpty())
            start.ts.settings.write(App, Section, "UpdateSite", storedSite);
        start.run();

        QCOMPARE(start.mainWindowShown, 1);
        // The main window opens while the splash still runs and before any component exists; the
        // component is created after the splash has ended. The values were noted inside the
        // callbacks, since by now the splash is over and the component is there.
        QVERIFY(!start.updateInfoWhileMainWindowShown);
        QVERIFY(start.splashRunningWhileMainWindowShown);
        QVERIFY(!start.splashRunningAtCreation);
        QCOMPARE(start.mainWindowsBeforeCreation, 1);
        QVERIFY(!start.ts.run.SplashRunning);

        QVERIFY(start.updateInfo);
        QCOMPARE(start.ts.run.UpdateInfo.get(), start.updateInfo);
        // Init must come before SetVersion; its arguments are the product code, the language and
        // the site, in that order.
        QCOMPARE(start.updateInfo->calls, QStringList({"Init", "SetVersion"}));
        QCOMPARE(start.updateInfo->initArguments, QStringList({"26", "IT", site}));
        QCOMPARE(start.updateInfo->version, expectedVersion());
        QCOMPARE(start.ts.run.ProductCode, QStringLiteral("26"));
        QCOMPARE(start.ts.run.SplashBuildNumber, 0);
        QVERIFY(start.ts.messages.shown.isEmpty());
        QCOMPARE(start.ts.endProgramCalls, 0);
    }

    // A site mistyped in the settings file gives way to the default: the update component takes
    // it, and the start goes on with the stored text left as it was.
    void aStoredSiteThatIsNoSiteDoesNotStopTheStart_data() {
        QTest::addColumn<QString>("storedSite");
        QTest::addColumn<QString>("manifest");
        const QString builtIn = QStringLiteral("https://www.karnelo.example/updates/26.json");
        // Each unusable text must lead to the same built-in manifest address.
        for (const auto& [name, stored] : UnusableUpdateSites)
            QTest::newRow(name) << stored << builtIn;
        // A path in the site is kept, and "/updates/26.json" is appended after it rather than
        // replacing it.
        QTest::newRow("a site with a path") << "https://mirror.example/sub"
                                            << "https://mirror.example/sub/updates/26.json";
        QTest::newRow("an address and port") << "http://127.0.0.1:8080"
                                             << "http://127.0.0.1:8080/updates/26.json";
    }
    void aStoredSiteThatIsNoSiteDoesNotStopTheStart() {
        QFETCH(QString, storedSite);
        QFETCH(QString, manifest);
        Start start;
        start.options.createUpdateInfo = nullptr; // the real component
        start.ts.settings.write(App, Section, "language", "IT");
        start.ts.settings.write(App, Section, "UpdateSite", storedSite);
        start.run();

        QVERIFY(start.ts.messages.shown.isEmpty());
        QCOMPARE(start.ts.endProgramCalls, 0);
        QCOMPARE(start.mainWindowShown, 1);
        // The cast succeeds only for the real component, so it also proves that the start built
        // one when given no factory.
        auto* component = dynamic_cast<UpdateInfoComponent*>(start.ts.run.UpdateInfo.get());
        QVERIFY(component);
        QCOMPARE(component->ManifestAddress(), QUrl(manifest));
        QCOMPARE(start.setting("UpdateSite"), storedSite);
    }

    void theSplashClosesAfterItsSixthTick() {
        Start start;
        start.ts.settings.write(App, Section, "language", "IT");
        // Slow ticks make the count measurable: five would end near 500 ms and miss the lower
        // limit of 550, while six last about 600 and leave a little room for a timer that fires
        // early.
        start.options.splashIntervalMs = 100;
        QElapsedTimer clock;
        clock.start();
        start.run();
        // Six ticks of 100 ms: not before the sixth, and not long after it.
        QVERIFY2(clock.elapsed() >= 550, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(start.mainWindowShown, 1);
        QVERIFY(start.mainWindow.isVisible());
    }

    void aFailingStepEndsTheProgram_data() {
        QTest::addColumn<bool>("failWrites");
        QTest::addColumn<bool>("created");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<int>("mainWindows");
        QTest::addColumn<QStringList>("calls");
        // The main window count shows how far the start got. Storing the path comes before the
        // window, so its failure leaves 0; the component steps come after it, so theirs leave 1.
        QTest::newRow("Path not stored") << true << true << QStringList() << 0 << QStringList();
        QTest::newRow("component missing") << false << false << QStringList() << 1 << QStringList();
        QTest::newRow("Init fails")
            << false << true << QStringList{"Init"} << 1 << QStringList{"Init"};
        // The failing call is recorded too, so the list ends with the step that failed.
        QTest::newRow("SetVersion fails")
            << false << true << QStringList{"SetVersion"} << 1 << QStringList{"Init", "SetVersion"};
    }
    void aFailingStepEndsTheProgram() {
        QFETCH(bool, failWrites);
        QFETCH(bool, created);
        QFETCH(QStringList, failing);
        QFETCH(int, mainWindows);
        QFETCH(QStringList, calls);
        Start start;
        start.ts.settings.write(App, Section, "language", "IT");
        // Set only after the language is stored, since that write has to succeed for the start to
        // skip the dialog.
        start.ts.settings.failWrites = failWrites;
        start.createUpdateInfo = created;
        start.failing = failing;
        start.run();
        // Each failure gives exactly one message with a single Ok button and one request to end
        // the program, so a later step must not run on and report again.
        QCOMPARE(start.ts.messages.shown.size(), 1);
        QCOMPARE(start.ts.messages.shown.first().buttons, platform::Messages::Buttons::Ok);
        QCOMPARE(start.ts.endProgramCalls, 1);
        QCOMPARE(start.mainWindowShown, mainWindows);
        // The pointer stays null when no component was made, either because the start ended
        // earlier or because the factory returned null. Otherwise the component must still be
        // alive after the failed start.
        QCOMPARE(start.updateInfo ? start.updateInfo->calls : QStringList(), calls);
    }
};

// The fixture holds a QWidget, which cannot be created without an application object, so this main
// has to set one up first.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
