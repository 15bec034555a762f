#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::IniSettingsStore;

namespace {

const QString App = QStringLiteral("Karnelo Benchlight");
const QString Section = QStringLiteral("Settings");

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The settings store on disk, in a temporary folder.
class TestIniSettingsStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysAndSectionsIgnoreCase() {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QVERIFY(
            store.write(App, Section, QStringLiteral("Path"), QStringLiteral("/a/Benchlight.exe")));
        QCOMPARE(store.read(App, QStringLiteral("SETTINGS"), QStringLiteral("path"),
                            QStringLiteral("d")),
                 QStringLiteral("/a/Benchlight.exe"));
        QVERIFY(store.write(App, QStringLiteral("settings"), QStringLiteral("PATH"),
                            QStringLiteral("/b")));
        QCOMPARE(store.read(App, Section, QStringLiteral("Path"), QStringLiteral("d")),
                 QStringLiteral("/b"));
        // The spelling of the first write stays in the file.
        QCOMPARE(contents(dir.path() + QStringLiteral("/Karnelo Benchlight.ini")),
                 QByteArray("[Settings]\nPath=/b\n"));
    }

    void absentAndEmptyDiffer() {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QCOMPARE(store.read(App, Section, QStringLiteral("language"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QVERIFY(store.write(App, Section, QStringLiteral("language"), QString()));
        QCOMPARE(store.read(App, Section, QStringLiteral("Language"), QStringLiteral("d")),
                 QString());
        QCOMPARE(store.read(App, Section, QStringLiteral("other"), QStringLiteral("d")),
                 QStringLiteral("d"));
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
        QTest::newRow("line breaks") << "multi"
                                     << "one\r\ntwo\nthree\rfour";
        QTest::newRow("ini characters") << "odd"
                                        << "a=b;c#d[e]\\f\\n";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("chiave è") << QString::fromUtf8("perché €");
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
            IniSettingsStore store(dir.path());
            QVERIFY(store.write(App, Section, QStringLiteral("before"), QStringLiteral("1")));
            QVERIFY(store.write(App, Section, key, value));
            QVERIFY(store.write(App, Section, QStringLiteral("after"), QStringLiteral("2")));
        }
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
        IniSettingsStore store(dir.path() + QStringLiteral("/config/deeper"));
        QVERIFY(store.write(App, Section, QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(store.read(App, Section, QStringLiteral("k"), {}), QStringLiteral("v"));
    }

    void applicationNamesThatLeaveTheFolderAreRefused_data() {
        QTest::addColumn<QString>("application");
        QTest::newRow("parent") << "../outside";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("hidden") << ".x";
        QTest::newRow("empty") << "";
    }
    void applicationNamesThatLeaveTheFolderAreRefused() {
        QFETCH(QString, application);
        QTemporaryDir dir;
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
        QFile blocker(dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniSettingsStore store(dir.path() + QStringLiteral("/file/config"));
        QVERIFY(!store.write(App, Section, QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(store.read(App, Section, QStringLiteral("k"), QStringLiteral("d")),
                 QStringLiteral("d"));
    }

    void aReadOnlyFolderReportsFalse() {
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QVERIFY(store.write(App, Section, QStringLiteral("k"), QStringLiteral("old")));
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir.path() + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("folder permissions do not apply to this user");
        }
        const bool written = store.write(App, Section, QStringLiteral("k"), QStringLiteral("new"));
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!written);
        QCOMPARE(store.read(App, Section, QStringLiteral("k"), {}), QStringLiteral("old"));
    }

    void aDamagedFileIsKeptAside() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Karnelo Benchlight.ini");
        const QByteArray damaged[] = {QByteArray("this is no settings file\n"),
                                      QByteArray("[Settings]\nPath=\xff\xfe\n")};
        IniSettingsStore store(dir.path());
        for (const QByteArray& bytes : damaged) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            QCOMPARE(store.read(App, Section, QStringLiteral("Path"), QStringLiteral("d")),
                     QStringLiteral("d"));
            QVERIFY(!QFile::exists(path));
            QVERIFY(store.write(App, Section, QStringLiteral("Path"), QStringLiteral("new")));
            QCOMPARE(store.read(App, Section, QStringLiteral("Path"), {}), QStringLiteral("new"));
        }
        QCOMPARE(contents(path + QStringLiteral(".damaged")), damaged[0]);
        QCOMPARE(contents(path + QStringLiteral(".damaged-2")), damaged[1]);
    }

    void aKeyBeforeAnySectionIsDamage() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Karnelo Benchlight.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Path=x\n[Settings]\nPath=y\n");
        file.close();
        IniSettingsStore store(dir.path());
        QVERIFY(store.write(App, Section, QStringLiteral("language"), QStringLiteral("IT")));
        QCOMPARE(store.read(App, Section, QStringLiteral("Path"), QStringLiteral("d")),
                 QStringLiteral("d"));
        QVERIFY(QFile::exists(path + QStringLiteral(".damaged")));
    }
};

QTEST_MAIN(TestIniSettingsStore)
#include "tst_inisettingsstore.moc"
