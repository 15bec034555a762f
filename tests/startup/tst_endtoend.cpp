#include "FakeHelpViewer.h"
#include "FakeInternet.h"
#include "FakeMessages.h"
#include "FakeShell.h"
#include "FakeUpdateInfo.h"
#include "LauncherSettings.h"
#include "LoopbackHttpServer.h"

#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "kit/CommandBarControl.h"
#include "kit/CommandBars.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/ToolTree.h"
#include "platform/IniSettingsStore.h"
#include "platform/Services.h"
#include "startup/Main.h"
#include "updates/UpdateInfoComponent.h"
#include "updates/UpdateStatusCheck.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;

// A launcher folder holding the shipped string tables and one file per tool, and a settings
// folder on disk, shared by the starts of one test.
struct Collection {
    explicit Collection(bool withLanguages = true) : settings(configFolder.path()) {
        if (withLanguages) {
            QDir().mkpath(folder() + "/Language");
            const QDir shipped(QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data/Language"));
            for (const QString& name : shipped.entryList({"*.csv"}, QDir::Files))
                QFile::copy(shipped.filePath(name), folder() + "/Language/" + name);
        }
        for (const char* stem : {"qtv", "Vostrel-Gandry"}) {
            const QString toolFolder = folder() + "/" + stem;
            QDir().mkpath(toolFolder);
            QFile tool(toolFolder + "/" + stem + ".exe");
            tool.open(QIODevice::WriteOnly);
        }
    }
    QString folder() const { return launcherFolder.path(); }
    // What the settings file holds now, read afresh from the disk.
    QString stored(const QString& key) const {
        return platform::IniSettingsStore(configFolder.path()).read(App, Section, key, "<none>");
    }

    // Inside a private parent, so the styles folder beside it is never another run's.
    QTemporaryDir parentFolder;
    QTemporaryDir launcherFolder{parentFolder.path() + QStringLiteral("/Benchlight-XXXXXX")};
    QTemporaryDir configFolder;
    platform::IniSettingsStore settings;
};

// One run of the launcher over a collection, with recording shell and message boxes.
struct Run {
    explicit Run(Collection& collection) {
        services.settings = &collection.settings;
        services.internet = &internet;
        services.shell = &shell;
        services.messages = &messages;
        services.helpViewer = &helpViewer;
        services.launcherFolder = collection.folder();
        services.endProgram = [this] { ++endProgramCalls; };

        options.splashIntervalMs = 5;
        options.showLanguageDialog = [this](const platform::Services& s, RunState& r) {
            ++dialogCalls;
            r.CurrentLanguage = QStringLiteral("EN");
            ModulePUB::SaveSetting(s, QStringLiteral("language"), QStringLiteral("EN"));
        };
        options.showMainWindow = [this] {
            ++mainWindowShows;
            window = new MDIForm1(services, run);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->Show();
        };
        options.createUpdateInfo = [](const platform::Services&) {
            return std::make_unique<FakeUpdateInfo>();
        };
    }
    ~Run() { delete window; }

    void start() { Startup::Main(services, run, options); }
    // Executes the ribbon control with that command id, as a click on it does.
    void execute(qint32 commandId) {
        if (kit::CommandBarControl* control = window->commandBars()->findControl(commandId))
            control->execute();
    }

    FakeInternet internet;
    FakeShell shell;
    FakeMessages messages;
    FakeHelpViewer helpViewer;
    platform::Services services;
    RunState run;
    Startup::StartOptions options;
    QPointer<MDIForm1> window;
    int dialogCalls = 0;
    int mainWindowShows = 0;
    int endProgramCalls = 0;
};

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstAndSecondStart() {
        Collection collection;
        {
            Run first(collection);
            first.start();
            QCOMPARE(first.dialogCalls, 1);
            QCOMPARE(first.mainWindowShows, 1);
            QVERIFY(first.window);
            QVERIFY(first.window->isVisible());
            QVERIFY(first.run.UpdateInfo);
            QVERIFY(first.messages.shown.isEmpty());

            // The window speaks English: a tool's tooltip from the English table.
            kit::CommandBarControl* qtv = first.window->commandBars()->findControl(1412);
            QVERIFY(qtv);
            QCOMPARE(qtv->toolTipText(),
                     QStringLiteral("Geotechnical program for soil classification."));

            // A ribbon button starts the demo program of its tool.
            first.execute(1412);
            QCOMPARE(first.shell.starts.size(), 1);
            QCOMPARE(first.shell.starts.first().program, collection.folder() + "/qtv/qtv.exe");

            // So does a double click in the window's tool tree, through the same command.
            ToolTree& tree = *first.window->toolTree();
            first.window->CreateTreview();
            QTreeWidgetItem* geotechnics = tree.topLevelItem(1);
            QCOMPARE(geotechnics->text(0), QStringLiteral("Geotechnics"));
            QTreeWidgetItem* rockTool = tree.topLevelItem(2)->child(0);
            tree.TreeView_NodeClick(rockTool);
            tree.TreeView_DblClick();
            QCOMPARE(first.shell.starts.size(), 2);
            QCOMPARE(first.shell.starts.last().program,
                     collection.folder() + "/Vostrel-Gandry/Vostrel-Gandry.exe");

            first.window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!first.window);
        }
        QCOMPARE(collection.stored("Path"), collection.folder() + "/Benchlight.exe");
        QCOMPARE(collection.stored("Language"), QStringLiteral("EN"));
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            QVERIFY2(collection.stored(key) != "<none>", key);

        Run second(collection);
        second.start();
        QCOMPARE(second.dialogCalls, 0);
        QCOMPARE(second.run.CurrentLanguage, QStringLiteral("EN"));
        QVERIFY(second.window && second.window->isVisible());
    }

    // The maker's site accepts the update check's request and never answers; the user closes
    // the launcher while the check waits. Nothing of the window is touched afterwards.
    void closingWhileTheUpdateCheckWaits() {
        LoopbackHttpServer site;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        site.defaultAnswer = silent;
        Collection collection;
        collection.settings.write(App, Section, "language", "EN");
        collection.settings.write(App, Section, "UpdateSite", site.url().toString());
        Run run(collection);
        run.options.createUpdateInfo = [](const platform::Services& services) {
            return std::make_unique<UpdateInfoComponent>(services);
        };
        run.start();
        QVERIFY(run.window);
        // The user closes the window as soon as the site has the request.
        QObject::connect(&site, &LoopbackHttpServer::requestReceived, run.window, &QWidget::close,
                         Qt::QueuedConnection);
        for (int tick = 1; tick <= 21; ++tick)
            run.window->TimerUpdate_Timer();
        QTRY_VERIFY(!run.window);
        QCOMPARE(site.requests.size(), 1);
        QCOMPARE(site.requests[0].path, QByteArray("/updates/26.json"));
        QTest::qWait(300);
        QVERIFY(!run.run.UpdateCheckDone);
        QVERIFY(run.messages.shown.isEmpty());
        QCOMPARE(collection.stored("Language"), QStringLiteral("EN"));
    }

    // A site typed without its scheme into the settings file: the launcher starts and stays up
    // with the default site, and the file keeps what the user typed.
    void aMistypedUpdateSiteLeavesTheLauncherRunning() {
        Collection collection;
        collection.settings.write(App, Section, "language", "EN");
        collection.settings.write(App, Section, "UpdateSite", "www.example.com");
        Run run(collection);
        run.options.createUpdateInfo = [](const platform::Services& services) {
            return std::make_unique<UpdateInfoComponent>(services);
        };
        run.start();
        QVERIFY(run.window && run.window->isVisible());
        QVERIFY(run.run.UpdateInfo);
        QVERIFY(run.messages.shown.isEmpty());
        QCOMPARE(run.endProgramCalls, 0);

        run.execute(40011);
        QCOMPARE(run.shell.opened, QList<QUrl>{QUrl("https://www.karnelo.example")});

        run.window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!run.window);
        QCOMPARE(collection.stored("UpdateSite"), QStringLiteral("www.example.com"));
    }

    void noLanguageFileStopsTheStart() {
        Collection collection(false);
        collection.settings.write(App, Section, "language", "EN");
        Run run(collection);
        run.start();
        QCOMPARE(run.messages.texts(), QStringList{"Language file not found."});
        QVERIFY(run.endProgramCalls >= 1);
        QVERIFY(!run.window || !run.window->isVisible());
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
