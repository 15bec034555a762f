/*
 * Tests the ini settings store against real files in temporary folders. Tests of failing writes
 * mostly go through StoredFile, whose writer logs the file-system calls and can be told to fail at
 * one stage; the others let the store work on the real file system. A test typically looks at the
 * returned bool, at the bytes of the file and at the names left in the folder, so a half-done
 * write shows in at least one of them. StoredFile first fills the file and then clears the call
 * log, so a test must set its failure after building it.
 */
#include "FailingFileWriter.h"
#include "LauncherSettings.h"
#include "TestFiles.h"
#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <csignal>
#include <sys/resource.h>

using platform::IniSettingsStore;
using platform::SettingsValue;
using Stage = FailingFileWriter::Stage;

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;

// Hidden files are listed too, so a temporary file left behind under a dotted name would still be
// noticed.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A settings folder whose file already holds Path and language, with a store over it whose
// file-system calls a test can make fail.
struct StoredFile {
    StoredFile() {
        auto made = std::make_unique<FailingFileWriter>();
        // The pointer is taken before the move, which empties "made". The store then owns the
        // writer, so the pointer is good only as long as the store lives.
        writer = made.get();
        store = std::make_unique<IniSettingsStore>(dir.path(), std::move(made));
        // No failure is set yet, so this write reaches the disk and gives the file its starting
        // content.
        store->writeValues(App, Section,
                           {{QStringLiteral("Path"), QStringLiteral("/a/Benchlight.exe")},
                            {QStringLiteral("language"), QStringLiteral("IT")}});
        before = TestFiles::ReadFile(path());
        // Drops the calls of the write above, so the log holds only what the test itself causes.
        writer->calls.clear();
    }
    QString path() const { return dir.path() + QLatin1Char('/') + LauncherSettings::FileName; }
    // The fallback is a text no test stores, so an absent key can be told from an empty value.
    QString value(const QString& key) const {
        return store->read(App, Section, key, QStringLiteral("<none>"));
    }

    // Declared first and so destroyed last: the store is gone before its folder is removed.
    QTemporaryDir dir;
    // Not owned; it points into the store below and is used to set failures and read the call log.
    FailingFileWriter* writer = nullptr;
    std::unique_ptr<IniSettingsStore> store;
    // The file's bytes after the set-up, against which a failed write is compared.
    QByteArray before;
};

} // namespace

// Makes the enum usable as a column of test data. The macro has to stand outside any namespace and
// ahead of the first addColumn<Stage>.
Q_DECLARE_METATYPE(FailingFileWriter::Stage)

// The settings store on disk, in a temporary folder.
class TestIniSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The system's reasons are compared in their English wording.
    void initTestCase() { std::setlocale(LC_ALL, "C"); }

    // A failure at any stage of the replacement leaves the old file exactly as it was, leaves no
    // temporary file behind, stores none of the batch and reports the system's reason.
    void aFailedWriteLeavesTheFileAsItWas_data() {
        QTest::addColumn<Stage>("stage");
        // The errno value the writer fails with; the reason column is the C library's text for it.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("creating the temporary file")
            << Stage::Create << ENOSPC << "No space left on device";
        QTest::newRow("writing") << Stage::Write << ENOSPC << "No space left on device";
        // A write that takes no bytes sets no error, hence the 0. The store has to give up by
        // itself and name a full disk as the reason, as repeating such a write would never end.
        QTest::newRow("a write that makes no progress")
            << Stage::NoProgress << 0 << "No space left on device";
        QTest::newRow("flushing") << Stage::Flush << ENOSPC << "No space left on device";
        QTest::newRow("syncing") << Stage::Sync << EIO << "Input/output error";
        QTest::newRow("closing") << Stage::Close << EDQUOT << "Disk quota exceeded";
        // The last stage: the new content is complete by now, but the old file must still stand
        // and the temporary one must go.
        QTest::newRow("renaming") << Stage::Rename << EACCES << "Permission denied";
    }
    void aFailedWriteLeavesTheFileAsItWas() {
        QFETCH(Stage, stage);
        QFETCH(int, error);
        QFETCH(QString, reason);
        StoredFile f;
        // Pins the starting content, so that "unchanged" below means these exact bytes and not
        // merely an empty or missing file.
        QCOMPARE(f.before, QByteArray("[Settings]\nPath=/a/Benchlight.exe\nlanguage=IT\n"));
        f.writer->failAt = stage;
        f.writer->error = error;
        // The batch changes one key and adds another, so both kinds of change are seen to be
        // refused together.
        QVERIFY(
            !f.store->writeValues(App, Section,
                                  {{QStringLiteral("Path"), QStringLiteral("/b/Benchlight.exe")},
                                   {QStringLiteral("MainLeft"), QStringLiteral("120")}}));
        QCOMPARE(TestFiles::ReadFile(f.path()), f.before);
        // The settings file is the only name left, so the temporary file was removed after the
        // failure.
        QCOMPARE(filesIn(f.dir.path()), QStringList{LauncherSettings::FileName});
        QCOMPARE(f.store->lastFailure().file, f.path());
        QCOMPARE(f.store->lastFailure().reason, reason);
        // Asks the store, not the file: the refused values must not linger in its memory either.
        QCOMPARE(f.value(QStringLiteral("Path")), QStringLiteral("/a/Benchlight.exe"));
        QCOMPARE(f.value(QStringLiteral("MainLeft")), QStringLiteral("<none>"));
    }

    // The new content is on the disk before it takes the old file's place.
    void theFileIsSyncedBeforeItIsReplaced() {
        StoredFile f;
        // The value has to differ from the stored "IT"; the same value would be skipped and leave
        // the log empty.
        QVERIFY(f.store->write(App, Section, QStringLiteral("language"), QStringLiteral("EN")));
        // The order matters: were the rename to come before the sync, a crash could leave a file
        // under the real name whose content never reached the disk.
        QCOMPARE(f.writer->calls,
                 (QStringList{"create", "write", "flush", "sync", "close", "rename"}));
        QCOMPARE(filesIn(f.dir.path()), QStringList{LauncherSettings::FileName});
    }

    // A write that goes out short is followed by the rest, so the file still gets every byte.
    void shortWritesAreCompleted() {
        StoredFile f;
        // The writer now takes at most 5 bytes a call.
        f.writer->chunk = 5;
        QVERIFY(f.store->write(App, Section, QStringLiteral("language"), QStringLiteral("EN")));
        QCOMPARE(TestFiles::ReadFile(f.path()),
                 QByteArray("[Settings]\nPath=/a/Benchlight.exe\nlanguage=EN\n"));
        // The file is 11 + 23 + 12 = 46 bytes long: nine writes of 5 bytes and a tenth for the
        // last one.
        QCOMPARE(f.writer->calls.count(QStringLiteral("write")), 10);
    }

    // The real file system refusing bytes beyond a size limit, as a full disk does beyond its
    // last block: the short write is caught before anything replaces the file.
    void aRealShortWriteLeavesTheFileAsItWas() {
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + LauncherSettings::FileName;
        // Built without a writer of the test's own, so the calls go to the real file system.
        IniSettingsStore store(dir.path());
        // Makes a file of 19 bytes, well below the limit of 64 set later.
        QVERIFY(store.write(App, Section, QStringLiteral("Path"), QStringLiteral("/a")));
        const QByteArray before = TestFiles::ReadFile(path);

        rlimit limit{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        // Only the soft limit is lowered. The hard one is kept, as a process without privileges
        // could not raise it again afterwards.
        const rlimit small{64, limit.rlim_max};
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with an error the store can report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        // The result is kept for later instead of being checked here: a failing QVERIFY would
        // leave the function with the limit and the signal setting still in force for the tests
        // after it.
        const bool written =
            store.write(App, Section, QStringLiteral("Note"), QString(1000, QLatin1Char('n')));
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        // The text for EFBIG, which a write gets once the file has reached the limit and not a
        // byte more fits.
        QCOMPARE(store.lastFailure().reason, QStringLiteral("File too large"));
        QCOMPARE(TestFiles::ReadFile(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList{LauncherSettings::FileName});
    }

    // Values stored the same already are not written again, so a full disk does not stop them.
    void aValueStoredTheSameIsNotWrittenAgain_data() {
        QTest::addColumn<QList<SettingsValue>>("values");
        // Whether the call succeeds although no file can be created, which is possible only if
        // nothing needs writing.
        QTest::addColumn<bool>("stored");
        QTest::newRow("same value") << QList<SettingsValue>{{"Path", "/a/Benchlight.exe"}} << true;
        // Keys are compared without regard to case, so "LANGUAGE" finds the stored "language".
        QTest::newRow("same value, key in other case")
            << QList<SettingsValue>{{"LANGUAGE", "IT"}, {"path", "/a/Benchlight.exe"}} << true;
        // Values are compared exactly: "it" is a change from "IT" and needs a write.
        QTest::newRow("value in other case") << QList<SettingsValue>{{"language", "it"}} << false;
        // One changed value is enough to need a write, and when that fails the call fails for the
        // whole batch.
        QTest::newRow("one of two changed")
            << QList<SettingsValue>{{"language", "IT"}, {"Path", "/b/Benchlight.exe"}} << false;
        // An empty value is not the same as an absent key, so it has to be written.
        QTest::newRow("empty value for a new key")
            << QList<SettingsValue>{{"MainLeft", ""}} << false;
    }
    void aValueStoredTheSameIsNotWrittenAgain() {
        QFETCH(QList<SettingsValue>, values);
        QFETCH(bool, stored);
        StoredFile f;
        // Set at the first stage, so any attempt to replace the file fails at once.
        f.writer->failAt = Stage::Create;
        QCOMPARE(f.store->writeValues(App, Section, values), stored);
        // The failed create is logged as well, so the log is empty exactly when no write was
        // tried.
        QCOMPARE(f.writer->calls.isEmpty(), stored);
        QCOMPARE(TestFiles::ReadFile(f.path()), f.before);
    }

    // Several values are one replacement of the file; new keys follow in the order given.
    void aBatchIsOneWrite() {
        StoredFile f;
        // Path and Language come last in the batch but exist already: they change in place, ahead
        // of the new keys, and "language" keeps its old spelling.
        QVERIFY(f.store->writeValues(App, Section,
                                     {{"MainLeft", "15"},
                                      {"MainTop", "30"},
                                      {"MainWidth", "300"},
                                      {"MainHeight", "200"},
                                      {"Path", "/b/Benchlight.exe"},
                                      {"Language", "EN"}}));
        QCOMPARE(f.writer->calls.count(QStringLiteral("create")), 1);
        QCOMPARE(f.writer->calls.count(QStringLiteral("rename")), 1);
        QCOMPARE(TestFiles::ReadFile(f.path()),
                 QByteArray("[Settings]\nPath=/b/Benchlight.exe\nlanguage=EN\n"
                            "MainLeft=15\nMainTop=30\nMainWidth=300\n"
                            "MainHeight=200\n"));
    }

    void keysAndSectionsIgnoreCase() {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QVERIFY(
            store.write(App, Section, QStringLiteral("Path"), QStringLiteral("/a/Benchlight.exe")));
        QCOMPARE(store.read(App, QStringLiteral("SETTINGS"), QStringLiteral("path"),
                            QStringLiteral("d")),
                 QStringLiteral("/a/Benchlight.exe"));
        // Differs in case from the first write in both section and key, and must change that entry
        // instead of adding a second one.
        QVERIFY(store.write(App, QStringLiteral("settings"), QStringLiteral("PATH"),
                            QStringLiteral("/b")));
        QCOMPARE(store.read(App, Section, QStringLiteral("Path"), QStringLiteral("d")),
                 QStringLiteral("/b"));
        // The spelling of the first write stays in the file.
        QCOMPARE(TestFiles::ReadFile(dir.path() + QLatin1Char('/') + LauncherSettings::FileName),
                 QByteArray("[Settings]\nPath=/b\n"));
    }

    void absentAndEmptyDiffer() {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QCOMPARE(store.read(App, Section, QStringLiteral("language"), QStringLiteral("d")),
                 QStringLiteral("d"));
        // A null string is stored as an empty value; the read below then gives the empty text and
        // not the fallback "d".
        QVERIFY(store.write(App, Section, QStringLiteral("language"), QString()));
        QCOMPARE(store.read(App, Section, QStringLiteral("Language"), QStringLiteral("d")),
                 QString());
        QCOMPARE(store.read(App, Section, QStringLiteral("other"), QStringLiteral("d")),
                 QStringLiteral("d"));
        // The key exists by now, but only in another section, so the fallback is returned.
        QCOMPARE(store.read(App, QStringLiteral("Other section"), QStringLiteral("language"),
                            QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    void valuesSurviveARoundTrip_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "MainLeft"
                               << "120";
        QTest::newRow("blanks at the ends") << "language"
                                            << "  IT  ";
        // The file holds one entry a line, so each kind of line break has to be stored in some
        // other form and come back as the same kind.
        QTest::newRow("line breaks") << "multi"
                                     << "one\r\ntwo\nthree\rfour";
        // The value has a backslash followed by "f" and by "n" as plain characters; reading must
        // not turn the latter into a line break.
        QTest::newRow("ini characters") << "odd"
                                        << "a=b;c#d[e]\\f\\n";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("chiave è") << QString::fromUtf8("perché €");
        // Blanks at both ends, brackets, "=", ";" and "#" would each change how the line is read
        // if the key were written as it is.
        QTest::newRow("key with ini characters") << " [k]=v;# "
                                                 << "x";
        QTest::newRow("empty key") << ""
                                   << "empty";
    }
    void valuesSurviveARoundTrip() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        {
            // The odd entry is written between two plain ones, so a value that spills into its
            // neighbours shows as well.
            IniSettingsStore store(dir.path());
            QVERIFY(store.write(App, Section, QStringLiteral("before"), QStringLiteral("1")));
            QVERIFY(store.write(App, Section, key, value));
            QVERIFY(store.write(App, Section, QStringLiteral("after"), QStringLiteral("2")));
        }
        // A new store has nothing in memory, so what it returns was read from the file.
        IniSettingsStore again(dir.path());
        QCOMPARE(again.read(App, Section, key, QStringLiteral("d")), value);
        QCOMPARE(again.read(App, Section, QStringLiteral("before"), QStringLiteral("d")),
                 QStringLiteral("1"));
        QCOMPARE(again.read(App, Section, QStringLiteral("after"), QStringLiteral("d")),
                 QStringLiteral("2"));
    }

    void eachApplicationHasItsOwnFile() {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QVERIFY(store.write(App, Section, QStringLiteral("Path"), QStringLiteral("launcher")));
        // Same section and key under another application; with a shared file this would overwrite
        // "launcher".
        QVERIFY(store.write(QStringLiteral("Karnelo Autoupdate"), Section, QStringLiteral("Path"),
                            QStringLiteral("updater")));
        QCOMPARE(store.read(App, Section, QStringLiteral("Path"), {}), QStringLiteral("launcher"));
        QCOMPARE(
            store.read(QStringLiteral("Karnelo Autoupdate"), Section, QStringLiteral("Path"), {}),
            QStringLiteral("updater"));
        QVERIFY(QFile::exists(dir.path() + QStringLiteral("/Karnelo Autoupdate.ini")));
    }

    void createsItsFolder() {
        QTemporaryDir dir;
        // Two folder levels are missing, so creating only the last one would not do.
        IniSettingsStore store(dir.path() + QStringLiteral("/config/deeper"));
        QVERIFY(store.write(App, Section, QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(store.read(App, Section, QStringLiteral("k"), {}), QStringLiteral("v"));
    }

    void applicationNamesThatLeaveTheFolderAreRefused_data() {
        QTest::addColumn<QString>("application");
        // Joined to the store's folder, this would name a file beside that folder instead of
        // inside it.
        QTest::newRow("parent") << "../outside";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("hidden") << ".x";
        // With no name before it, ".ini" would be the whole file name.
        QTest::newRow("empty") << "";
    }
    void applicationNamesThatLeaveTheFolderAreRefused() {
        QFETCH(QString, application);
        QTemporaryDir dir;
        // The store works one level down, so a file written through "../outside" would land in the
        // temporary folder, where the first listing below finds it.
        QDir().mkpath(dir.path() + QStringLiteral("/inner"));
        IniSettingsStore store(dir.path() + QStringLiteral("/inner"));
        QVERIFY(!store.write(application, Section, QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(store.read(application, Section, QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(dir.path() + QStringLiteral("/inner")).entryList(QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void aFailedWriteReportsFalse() {
        QTemporaryDir dir;
        // A plain file stands where the store needs a folder, so creating the path fails whatever
        // rights the user has.
        QFile blocker(dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniSettingsStore store(dir.path() + QStringLiteral("/file/config"));
        QVERIFY(!store.write(App, Section, QStringLiteral("k"), QStringLiteral("v")));
        // Reading under the same unusable path gives the fallback, not an error.
        QCOMPARE(store.read(App, Section, QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    // A folder the user may not write in refuses the temporary file the new content goes to.
    void aReadOnlyFolderReportsFalse() {
        StoredFile f;
        // Permission bits on a real folder would not stop a run as root, so the refusal comes from
        // the writer.
        f.writer->failAt = Stage::Create;
        f.writer->error = EACCES;
        QVERIFY(!f.store->write(App, Section, QStringLiteral("language"), QStringLiteral("EN")));
        QCOMPARE(f.store->lastFailure().reason, QStringLiteral("Permission denied"));
        QCOMPARE(TestFiles::ReadFile(f.path()), f.before);
        QCOMPARE(filesIn(f.dir.path()), QStringList{LauncherSettings::FileName});
        QCOMPARE(f.value(QStringLiteral("language")), QStringLiteral("IT"));
    }

    void aDamagedFileIsKeptAside() {
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + LauncherSettings::FileName;
        // The first has neither a section nor a key; the second has a sound layout but bytes that
        // are not valid UTF-8.
        const QByteArray damaged[] = {QByteArray("this is no settings file\n"),
                                      QByteArray("[Settings]\nPath=\xff\xfe\n")};
        // One store serves both rounds. In the second it has just written "new" itself, and still
        // has to notice that the file was changed beneath it.
        IniSettingsStore store(dir.path());
        for (const QByteArray& bytes : damaged) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            // Reading alone is enough to find the damage and move the file away, which is why its
            // path is free right after.
            QCOMPARE(store.read(App, Section, QStringLiteral("Path"), QStringLiteral("d")),
                     QStringLiteral("d"));
            QVERIFY(!QFile::exists(path));
            // With the damaged file out of the way, the write starts a new one.
            QVERIFY(store.write(App, Section, QStringLiteral("Path"), QStringLiteral("new")));
            QCOMPARE(store.read(App, Section, QStringLiteral("Path"), {}), QStringLiteral("new"));
        }
        QCOMPARE(TestFiles::ReadFile(path + QStringLiteral(".damaged")), damaged[0]);
        // The second damaged file gets a number, so it does not overwrite the one kept from the
        // first round.
        QCOMPARE(TestFiles::ReadFile(path + QStringLiteral(".damaged-2")), damaged[1]);
    }

    void aKeyBeforeAnySectionIsDamage() {
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + LauncherSettings::FileName;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The part from [Settings] on is well formed, but the stray first line makes the whole
        // file count as damaged.
        file.write("Path=x\n[Settings]\nPath=y\n");
        file.close();
        IniSettingsStore store(dir.path());
        // Here a write is the first call to meet the damage. It succeeds on a new file, into which
        // the old "Path=y" is not carried over, so the read below gives "d".
        QVERIFY(store.write(App, Section, QStringLiteral("language"), QStringLiteral("IT")));
        QCOMPARE(store.read(App, Section, QStringLiteral("Path"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
    }
};

// The application object made here takes the C locale from the environment on Unix. initTestCase
// runs after that, so its "C" locale is the one in force for the error texts.
QTEST_MAIN(TestIniSettingsStore)
#include "tst_inisettingsstore.moc"
