/*
 * Drives the About window through activations and clicks and compares its texts, its panels and
 * the hand-over to the updater. An activation is expected to test the connection, then refresh,
 * then ask about the update; the answers fill FlatEdit2 and choose between the two panels. A fake
 * component gives these answers in most tests, while those that depend on real requests and their
 * timing use a loopback HTTP server. Each test starts from the services and the fake that init
 * builds, and sets the fake's fields before it activates the window or starts the update.
 */
#include "LauncherSettings.h"
#include "about/FRM_ABOUT1.h"
#include "kit/FlatEdit.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "localisation/Module_Language.h"
#include "updates/UpdateInfoComponent.h"

#include "FakeUpdateInfo.h"
#include "LoopbackHttpServer.h"
#include "TestFiles.h"
#include "TestServices.h"

#include <QDate>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Stands in for the platform's activation of a window the test does not show. A shown window is
// activated by the platform itself, whenever it gets round to it: such a test waits for that
// instead, so that exactly one activation reaches the window.
void activate(FRM_ABOUT1& form) {
    // sendEvent delivers before it returns, so the event can live on the stack and a test can look
    // at the window straight afterwards.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form, &activation);
}

// Sends a move without buttons straight to the widget, 2 pixels inside it, so the real pointer
// plays no part and the form need not be shown.
void moveOver(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

} // namespace

class TestAboutWindow : public QObject {
    Q_OBJECT
private:
    // Made by init and deleted by cleanup.
    TestServices* ts = nullptr;
    // Borrowed: ts->run.UpdateInfo owns the fake. Once a test resets or replaces that component,
    // this pointer must not be used.
    FakeUpdateInfo* info = nullptr;
    // Counts calls of the close callback handed to the window; the callback itself closes nothing.
    int mainWindowCloses = 0;

    std::unique_ptr<FRM_ABOUT1> makeForm() {
        return std::make_unique<FRM_ABOUT1>(ts->services, ts->run, [this] { ++mainWindowCloses; });
    }
    // isHidden() reports an explicit hide, so it also works on a form that is not shown, where
    // isVisible() would be false for every child.
    bool updatePanelShown(const FRM_ABOUT1& form) {
        return !form.Pict_UpdatedAvailable->isHidden() &&
               form.Pict_UpdatedAvailable->pos() == QPoint(10, 400);
    }
    bool updatedPanelShown(const FRM_ABOUT1& form) {
        return !form.Pict_Updated->isHidden() && form.Pict_Updated->pos() == QPoint(10, 400);
    }
    // Hidden panels are also parked outside the 461 by 483 form, one below it at y 600 and the
    // other to its right at x 600.
    bool panelsHidden(const FRM_ABOUT1& form) {
        return form.Pict_UpdatedAvailable->isHidden() && form.Pict_UpdatedAvailable->y() == 600 &&
               form.Pict_Updated->isHidden() && form.Pict_Updated->x() == 600;
    }

private Q_SLOTS:
    // QtTest runs this before each test and each data row, so nothing a row changes in the fake or
    // the settings reaches the next one.
    void init() {
        ts = new TestServices;
        auto component = std::make_unique<FakeUpdateInfo>();
        info = component.get();
        ts->run.UpdateInfo = std::move(component);
        ts->run.CurrentLanguage = QStringLiteral("EN");
        mainWindowCloses = 0;
    }
    // info points into what ts holds, so it is cleared before ts is deleted.
    void cleanup() {
        info = nullptr;
        delete ts;
        ts = nullptr;
    }

    void loadsWithCaptionsAndNoPanel_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wait");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("upToDate");
        QTest::newRow("IT") << "IT"
                            << "Controllo connessione Internet in corso....ATTENDERE"
                            << "Aggiornamento disponibile"
                            << "Versione aggiornata";
        // The lower-case "it" and the empty code both expect English: the window takes only "IT"
        // exactly as Italian. The empty code needs a row name of its own.
        for (const char* code : {"it", "EN", ""})
            QTest::newRow(*code ? code : "empty")
                << code << "Internet connection check in progress .... WAIT"
                << "Upgrade available"
                << "Version updated";
    }
    void loadsWithCaptionsAndNoPanel() {
        QFETCH(QString, language);
        QFETCH(QString, wait);
        QFETCH(QString, link);
        QFETCH(QString, upToDate);
        ts->run.CurrentLanguage = language;
        // No activation is sent in this test, so the window has to stay in its waiting state: OK
        // disabled, both panels hidden and the component not asked anything.
        auto form = makeForm();
        QCOMPARE(form->windowTitle(), QStringLiteral("Karnelo"));
        QCOMPARE(form->FlatEdit2->text(), wait);
        QCOMPARE(form->LblDisponibileUpdate->text(), link);
        QCOMPARE(form->LablAggiornato->text(), upToDate);
        QCOMPARE(form->FlatEdit1->text(), QString());
        QCOMPARE(form->OKButton->text(), QStringLiteral("Ok"));
        QVERIFY(!form->OKButton->isEnabled());
        QVERIFY(panelsHidden(*form));
        QVERIFY(info->calls.isEmpty());
    }

    void layoutInPixels() {
        auto form = makeForm();
        QCOMPARE(form->size(), QSize(461, 483));
        // Picture1 is wider than the form, 926 against 461 pixels, so the form's edge cuts it off.
        QCOMPARE(form->Picture1->geometry(), QRect(0, 0, 926, 101));
        QCOMPARE(form->AlphaImgCtl3->geometry(), QRect(5, 15, 429, 71));
        // For the labels only the position is compared; their size is left open.
        QCOMPARE(form->Label1->pos(), QPoint(315, 85));
        QCOMPARE(form->FlatEdit1->geometry(), QRect(10, 115, 441, 121));
        QCOMPARE(form->BackstageSeparator1->geometry(), QRect(10, 240, 441, 16));
        QCOMPARE(form->FlatEdit2->geometry(), QRect(10, 260, 441, 111));
        QCOMPARE(form->BackstageSeparator2->geometry(), QRect(10, 377, 441, 16));
        QCOMPARE(form->Pict_UpdatedAvailable->size(), QSize(207, 32));
        QCOMPARE(form->AlphaImgCtl_Update->geometry(), QRect(0, 0, 32, 32));
        QCOMPARE(form->LblDisponibileUpdate->pos(), QPoint(40, 9));
        QCOMPARE(form->Pict_Updated->size(), QSize(160, 32));
        QCOMPARE(form->LablAggiornato->pos(), QPoint(40, 9));
        QCOMPARE(form->AlphaImgCtl1->geometry(), QRect(0, 0, 32, 29));
        QCOMPARE(form->OKButton->geometry(), QRect(380, 445, 61, 24));
        // The year comes from the clock, so the expected text moves on with the calendar.
        QVERIFY(form->Label1->text().contains(QString::number(QDate::currentDate().year())));
    }

    void offline() {
        info->connected = false;
        auto form = makeForm();
        activate(*form);
        QCOMPARE(form->FlatEdit1->text(), "  " + CrLf + "Version: 2026.12.0.1" + CrLf);
        QCOMPARE(form->FlatEdit2->text(),
                 "For information about upgrades is required an active Internet connection" + CrLf);
        QVERIFY(panelsHidden(*form));
        QVERIFY(form->OKButton->isEnabled());
        // The exact list matters: without a connection the window must stop after the test, with
        // no refresh and no question about updates.
        QCOMPARE(info->calls, QStringList{"TestConnection"});
    }

    void offlineInItalian() {
        ts->run.CurrentLanguage = QStringLiteral("IT");
        info->connected = false;
        auto form = makeForm();
        activate(*form);
        QCOMPARE(form->FlatEdit1->text(), "  " + CrLf + "Versione: 2026.12.0.1" + CrLf);
        // The two escaped bytes are the UTF-8 form of "è"; the blank after them also ends the
        // hexadecimal escape.
        QCOMPARE(form->FlatEdit2->text(),
                 QString::fromUtf8("Per le informazioni sugli aggiornamenti \xC3\xA8 richiesta una "
                                   "connessione a internet attiva") +
                     CrLf);
    }

    void failingConnectionTestCountsAsOffline() {
        // A test that fails is not the same as one that answers no, yet the window must treat both
        // alike and still enable OK.
        info->failing = QStringList{"TestConnection"};
        auto form = makeForm();
        activate(*form);
        QVERIFY(form->FlatEdit2->text().startsWith("For information about upgrades"));
        QVERIFY(panelsHidden(*form));
        QVERIFY(form->OKButton->isEnabled());
    }

    void noComponentCountsAsOffline() {
        // The reset destroys the fake, so info has to be cleared with it.
        ts->run.UpdateInfo.reset();
        info = nullptr;
        auto form = makeForm();
        activate(*form);
        QVERIFY(form->FlatEdit2->text().startsWith("For information about upgrades"));
        QVERIFY(form->OKButton->isEnabled());
    }

    void upToDate() {
        auto form = makeForm();
        activate(*form);
        // With nothing set in the fake all three lines still appear: the version line ends after
        // its blank, and an upgrade that is not minor reads as Major.
        QCOMPARE(form->FlatEdit2->text(), "Upgrade available: False" + CrLf +
                                              "Version available: " + CrLf + "Upgrade type: Major" +
                                              CrLf);
        QVERIFY(updatedPanelShown(*form));
        QVERIFY(form->Pict_UpdatedAvailable->isHidden());
        // Asking before the refresh would give answers from an older manifest. indexOf gives -1
        // for a call that was not made, so a missing Refresh or UpdateAvailable fails these checks
        // too.
        QVERIFY(info->calls.indexOf("Refresh") > info->calls.indexOf("TestConnection"));
        QVERIFY(info->calls.indexOf("UpdateAvailable") > info->calls.indexOf("Refresh"));
    }

    void updateAvailable_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("minor");
        QTest::addColumn<QString>("lines");
        QTest::newRow("minor") << "EN" << true
                               << "Upgrade available: True\r\nVersion available: 2027.1.0.5\r\n"
                                  "Upgrade type: Minor\r\n";
        QTest::newRow("major") << "EN" << false
                               << "Upgrade available: True\r\nVersion available: 2027.1.0.5\r\n"
                                  "Upgrade type: Major\r\n";
        // Only the labels are translated; the values True and Minor stay as they are in Italian.
        QTest::newRow("Italian") << "IT" << true
                                 << "Aggiornamento disponibile: True\r\nVersione disponibile: "
                                    "2027.1.0.5\r\nTipo di aggiornamento: Minor\r\n";
    }
    void updateAvailable() {
        QFETCH(QString, language);
        QFETCH(bool, minor);
        QFETCH(QString, lines);
        ts->run.CurrentLanguage = language;
        // The fake must be set up before the activation, since the window reads the answers while
        // it handles that event.
        info->available = true;
        info->minor = minor;
        info->newVersion = QStringLiteral("2027.1.0.5");
        auto form = makeForm();
        activate(*form);
        QCOMPARE(form->FlatEdit2->text(), lines);
        QVERIFY(updatePanelShown(*form));
        // Both panels use the same place, (10, 400), so showing one requires hiding the other.
        QVERIFY(form->Pict_Updated->isHidden());
        QVERIFY(form->OKButton->isEnabled());
    }

    void secondActivationKeepsOneVersionLineAndOnePanel() {
        info->available = true;
        info->newVersion = QStringLiteral("2027.1.0.5");
        auto form = makeForm();
        activate(*form);
        QVERIFY(updatePanelShown(*form));
        // Only the availability changes. The fake still names the new version, which is why
        // 2027.1.0.5 is expected beside "False" further down.
        info->available = false;
        activate(*form);
        // The version text must be written anew on each activation; appending would leave two
        // version lines here.
        QCOMPARE(form->FlatEdit1->text(), "  " + CrLf + "Version: 2026.12.0.1" + CrLf);
        QCOMPARE(form->FlatEdit2->text(), "Upgrade available: False" + CrLf +
                                              "Version available: 2027.1.0.5" + CrLf +
                                              "Upgrade type: Major" + CrLf);
        QVERIFY(updatedPanelShown(*form));
        QVERIFY(form->Pict_UpdatedAvailable->isHidden());
        // A third activation, now offline, must take away the panel the second one left.
        info->connected = false;
        activate(*form);
        QVERIFY(panelsHidden(*form));
        // Three activations but two refreshes, because the offline one ends at the connection
        // test.
        QCOMPARE(info->calls.count("Refresh"), 2);
    }

    void okCloses() {
        info->connected = false;
        auto form = makeForm();
        form->show();
        // The platform's own activation has to come first: OKButton starts disabled, and a
        // disabled button ignores the click.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy finished(form.get(), &QDialog::finished);
        QTest::mouseClick(form->OKButton, Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QVERIFY(!form->isVisible());
    }

    void linkLooksLikeALinkUnderThePointer() {
        auto form = makeForm();
        moveOver(form->LblDisponibileUpdate);
        QVERIFY(form->LblDisponibileUpdate->font().underline());
        QVERIFY(form->LblDisponibileUpdate->font().bold());
        // The link colour is compared with the form's palette and not with a fixed value, so the
        // test holds under any colour scheme.
        QCOMPARE(form->LblDisponibileUpdate->foreColor(),
                 form->palette().color(QPalette::Highlight));
        // Moving over the form itself is what takes the link look back; no leave event is sent to
        // the label.
        moveOver(form.get());
        QVERIFY(!form->LblDisponibileUpdate->font().underline());
        QVERIFY(!form->LblDisponibileUpdate->font().bold());
        QCOMPARE(form->LblDisponibileUpdate->foreColor(), QColor(Qt::black));
    }

    void linkStartsTheUpdaterThenClosesTheMainWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("flag");
        QTest::newRow("IT") << "IT"
                            << "1";
        // The flag compares with "IT" exactly, so lower-case "it" counts as another language.
        QTest::newRow("it") << "it"
                            << "2";
        QTest::newRow("EN") << "EN"
                            << "2";
    }
    void linkStartsTheUpdaterThenClosesTheMainWindow() {
        QFETCH(QString, language);
        QFETCH(QString, flag);
        const QString folder = ts->services.launcherFolder;
        // The hand-over looks for this file before it starts anything; without it the user would
        // get the not-found message instead.
        QVERIFY(TestFiles::WriteFile(folder + "/upd.exe", "#!/bin/sh\n"));
        ts->settings.values.insert(
            FakeSettingsStore::address(LauncherSettings::App, LauncherSettings::Section, "Path"),
            "/opt/Benchlight/Benchlight.exe");
        // The flag follows this stored setting and not ts->run.CurrentLanguage, which stays "EN"
        // in all three rows.
        ts->settings.values.insert(FakeSettingsStore::address(LauncherSettings::App,
                                                              LauncherSettings::Section,
                                                              "language"),
                                   language);
        // minor stays false, so the package address goes to the updater unchanged and no mirror is
        // asked for.
        info->available = true;
        info->packageUrl = QStringLiteral("https://h.example/files/setup.exe");
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QVERIFY(updatePanelShown(*form));
        QSignalSpy finished(form.get(), &QDialog::finished);
        QTest::mouseClick(form->LblDisponibileUpdate, Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(ts->shell.starts.size(), 1);
        QCOMPARE(ts->shell.starts[0].program, folder + "/upd.exe");
        // The whole hand-over is one argument, with path, address and flag joined by "|".
        QCOMPARE(ts->shell.starts[0].arguments,
                 QStringList{"/opt/Benchlight/Benchlight.exe|https://h.example/files/setup.exe|" +
                             flag});
        QCOMPARE(mainWindowCloses, 1);
        QVERIFY(ts->messages.shown.isEmpty());
    }

    void minorUpgradeTakesTheMirrorWhenItAnswers_data() {
        QTest::addColumn<int>("mirrorStatus");
        QTest::addColumn<QString>("expectedPath");
        QTest::newRow("mirror answers") << 200 << "/files/upd/setup.zip";
        // A mirror that does not answer with 200 must not stop the upgrade: the package's own
        // address is used.
        QTest::newRow("mirror missing") << 404 << "/files/setup.exe";
    }
    void minorUpgradeTakesTheMirrorWhenItAnswers() {
        QFETCH(int, mirrorStatus);
        QFETCH(QString, expectedPath);
        LoopbackHttpServer server;
        // The one queued answer is for the HEAD request to the mirror; the package itself is not
        // fetched here.
        server.enqueue({mirrorStatus, {}, {}});
        QVERIFY(TestFiles::WriteFile(ts->services.launcherFolder + "/upd.exe", "#!/bin/sh\n"));
        info->available = true;
        info->minor = true;
        info->packageUrl = server.url("/files/setup.exe").toString();
        auto form = makeForm();
        // Calls the update step directly, without an activation or a click, and gives it its own
        // close callback.
        form->UpdateEsegui([this] { ++mainWindowCloses; });
        // The start depends on the server's answer, which arrives through the event loop, so it
        // has to be waited for; what follows can then be checked at once.
        QTRY_COMPARE(ts->shell.starts.size(), 1);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("HEAD"));
        QCOMPARE(server.requests[0].path, QByteArray("/files/upd/setup.zip"));
        QCOMPARE(ts->shell.starts.size(), 1);
        // No settings are stored in this test: the path field is empty, and the language falls
        // back to "IT", hence the flag "1" although CurrentLanguage is "EN".
        QCOMPARE(ts->shell.starts[0].arguments,
                 QStringList{"|" + server.url(expectedPath).toString() + "|1"});
        QCOMPARE(mainWindowCloses, 1);
    }

    void linkWithoutUpdaterTellsAndKeepsTheLauncher() {
        info->available = true;
        // No upd.exe is written to the launcher's folder here, so the hand-over ends at the search
        // for it.
        info->packageUrl = QStringLiteral("https://h.example/files/setup.exe");
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QSignalSpy finished(form.get(), &QDialog::finished);
        QTest::mouseClick(form->LblDisponibileUpdate, Qt::LeftButton);
        // The About window closes on the click even though the hand-over fails; only the main
        // window stays.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(ts->messages.texts(), QStringList{"File UPD.exe not found."});
        QCOMPARE(ts->messages.shown[0].icon, platform::Messages::Icon::Information);
        QCOMPARE(ts->messages.shown[0].title, ts->services.appTitle);
        QVERIFY(ts->shell.starts.isEmpty());
        QCOMPARE(mainWindowCloses, 0);
    }

    void failedUpdaterStartKeepsTheLauncher() {
        QVERIFY(TestFiles::WriteFile(ts->services.launcherFolder + "/upd.exe", "#!/bin/sh\n"));
        // The start is refused but still recorded, so one entry in starts together with no close
        // shows that the launcher waits for a successful start.
        ts->shell.startResult = false;
        info->available = true;
        info->packageUrl = QStringLiteral("https://h.example/files/setup.exe");
        auto form = makeForm();
        activate(*form);
        form->UpdateEsegui([this] { ++mainWindowCloses; });
        QCOMPARE(ts->shell.starts.size(), 1);
        QCOMPARE(mainWindowCloses, 0);
    }

    void linkDoesNothingOnceTheUpdateIsGone() {
        QVERIFY(TestFiles::WriteFile(ts->services.launcherFolder + "/upd.exe", "#!/bin/sh\n"));
        info->available = true;
        info->packageUrl = QStringLiteral("https://h.example/files/setup.exe");
        auto form = makeForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // The panel on screen still offers the update, so the click has to ask the component again
        // and not rely on what is shown.
        info->available = false;
        QSignalSpy finished(form.get(), &QDialog::finished);
        QTest::mouseClick(form->LblDisponibileUpdate, Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QVERIFY(ts->shell.starts.isEmpty());
        // The click ends silently: no updater and no message either.
        QVERIFY(ts->messages.shown.isEmpty());
        QCOMPARE(mainWindowCloses, 0);
    }

    void activationWhileOneWaitsShowsOneAnswer() {
        // Answers are kept back until answerHeld, which lets a second activation arrive while the
        // first still waits.
        info->holdAnswers = true;
        info->available = true;
        info->newVersion = QStringLiteral("2027.1.0.5");
        auto form = makeForm();
        activate(*form);
        activate(*form);
        // Both activations ask, and neither goes further before its answer.
        QCOMPARE(info->calls, QStringList({"TestConnection", "TestConnection"}));
        QCOMPARE(form->FlatEdit2->text(),
                 QStringLiteral("Internet connection check in progress .... WAIT"));
        QVERIFY(!form->OKButton->isEnabled());
        info->answerHeld(); // only the later activation's answer is taken
        // Two refreshes here would mean that the outdated first activation had carried on as well.
        QCOMPARE(info->calls.count("Refresh"), 1);
        // The refresh's answer was held too, so a second release is needed before the texts and
        // the panel change.
        info->answerHeld();
        QCOMPARE(form->FlatEdit2->text(), "Upgrade available: True" + CrLf +
                                              "Version available: 2027.1.0.5" + CrLf +
                                              "Upgrade type: Major" + CrLf);
        QVERIFY(updatePanelShown(*form));
        QVERIFY(form->OKButton->isEnabled());
    }

    // The About window is closed (and so deleted) while the update component waits for a server
    // that keeps silent or answers only after that: nothing of the window is touched again.
    void closedWhileTheComponentWaits_data() {
        QTest::addColumn<bool>("duringRefresh");
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("connection test, never answers") << false << false;
        QTest::newRow("connection test, late answer") << false << true;
        QTest::newRow("refresh, never answers") << true << false;
        QTest::newRow("refresh, late answer") << true << true;
    }
    void closedWhileTheComponentWaits() {
        QFETCH(bool, duringRefresh);
        QFETCH(bool, answersLate);
        LoopbackHttpServer server;
        if (duringRefresh)
            server.enqueue({404, {}, {}}); // the site answers: the connection works
        // The late answer is a valid manifest with a newer version, so a window that still
        // listened would have an update to show.
        LoopbackHttpServer::Answer stalled{
            200, {}, "{\"version\": \"2027.1.0.5\", \"package\": \"https://h.example/s.exe\"}"};
        stalled.noAnswer = !answersLate;
        stalled.delayMs = answersLate ? 300 : 0;
        // The default answer serves the requests the queue does not cover: the first one in the
        // connection-test rows, the second one in the refresh rows.
        server.defaultAnswer = stalled;
        // The real component replaces the fake, so info points at nothing usable for the rest of
        // this test.
        auto component = std::make_unique<UpdateInfoComponent>(ts->services);
        QVERIFY(component->Init("26", "EN", server.url().toString()));
        component->SetVersion("2026.12.0.1");
        ts->run.UpdateInfo = std::move(component);

        // WA_DeleteOnClose deletes the form, so the unique_ptr must give it up or it would be
        // deleted twice. The QPointer turns null when that happens.
        QPointer<FRM_ABOUT1> form = makeForm().release();
        form->setAttribute(Qt::WA_DeleteOnClose);
        // Request 1 is the connection test and request 2 the refresh, so the count chooses the
        // step during which the window closes.
        server.afterRequests(duringRefresh ? 2 : 1, [&form] {
            if (form)
                form->close();
        });
        // The platform's activation of the shown window asks the component; the server's
        // callback then closes the window.
        form->show();
        // The requests and the closing run in the event loop, so the form's end has to be waited
        // for.
        QTRY_VERIFY(!form);
        // 600 ms is longer than the 300 ms delay, so a late answer would have arrived by the time
        // of the checks.
        QTest::qWait(600);
        // Closed during the connection test, the window must not go on to the refresh: the count
        // stays at 1.
        QCOMPARE(server.requests.size(), duringRefresh ? 2 : 1);
        QVERIFY(ts->messages.shown.isEmpty());
    }

    // The link closes (and so deletes) the About window and tests the mirror of a minor
    // upgrade on behalf of the main window, its parent: the hand-over outlives the About window,
    // and ends without a trace when the main window goes away before the server answers.
    void linkOutlivesTheAboutWindowButNotTheMainWindow_data() {
        QTest::addColumn<bool>("mainWindowGone");
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("About window gone") << false << true;
        QTest::newRow("main window gone, never answers") << true << false;
        QTest::newRow("main window gone, late answer") << true << true;
    }
    void linkOutlivesTheAboutWindowButNotTheMainWindow() {
        QFETCH(bool, mainWindowGone);
        QFETCH(bool, answersLate);
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer answer{200, {}, {}};
        answer.noAnswer = !answersLate;
        answer.delayMs = answersLate ? 300 : 0;
        server.enqueue(answer);
        QVERIFY(TestFiles::WriteFile(ts->services.launcherFolder + "/upd.exe", "#!/bin/sh\n"));
        info->available = true;
        info->minor = true;
        info->packageUrl = server.url("/files/setup.exe").toString();
        // A plain pointer, because in two of the rows the server's callback deletes the window in
        // the middle of the test. As the form's parent it would take a form that still exists with
        // it.
        auto* mainWindow = new QWidget;
        QPointer<FRM_ABOUT1> form = new FRM_ABOUT1(
            ts->services, ts->run, [this] { ++mainWindowCloses; }, mainWindow);
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QVERIFY(updatePanelShown(*form));
        bool asked = false;
        // The callback runs once the mirror request has reached the server, so the main window
        // goes away while the answer is still due.
        server.afterRequests(1, [&] {
            if (mainWindowGone)
                delete mainWindow;
            asked = true;
        });
        // The click starts the mirror test and closes the About window; the request must not
        // depend on that window.
        QTest::mouseClick(form->LblDisponibileUpdate, Qt::LeftButton);
        QTRY_VERIFY(!form);
        // Without this wait the checks could run before the server has seen the request, and an
        // empty list of starts would prove nothing.
        QTRY_VERIFY(asked);
        if (mainWindowGone) {
            // Gives the answer delayed by 300 ms time to arrive, so that a hand-over still alive
            // would show up as a start.
            QTest::qWait(600);
            QVERIFY(ts->shell.starts.isEmpty());
            QCOMPARE(mainWindowCloses, 0);
        } else {
            // The answer comes 300 ms late here, after the About window is gone, and must still
            // start the updater.
            QTRY_COMPARE(ts->shell.starts.size(), 1);
            QCOMPARE(ts->shell.starts[0].arguments,
                     QStringList{"|" + server.url("/files/upd/setup.zip").toString() + "|1"});
            QCOMPARE(mainWindowCloses, 1);
            // Deleted in this branch only; in the other the callback has done it already.
            delete mainWindow;
        }
        QVERIFY(ts->messages.shown.isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// the class because a class with Q_OBJECT defined in a .cpp needs it there.
QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
