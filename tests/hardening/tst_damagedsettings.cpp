#include "DamagedFiles.h"
#include "LauncherSettings.h"
#include "TestFiles.h"
#include "platform/IniSettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using platform::IniSettingsStore;

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;
const QString Language = QStringLiteral("language");

enum class Kind { Bytes, Binary50MB, Keys50MB, Keys4MB, Line1MB };

// "[Settings]", "language=IT", then distinct keys up to about size bytes.
QByteArray manyKeys(qint64 size) {
    QByteArray bytes = "[Settings]\nlanguage=IT\n";
    bytes.reserve(size + 64);
    for (int n = 0; bytes.size() < size; ++n)
        bytes += "Key" + QByteArray::number(n) + "=value\n";
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// The settings file damaged in every way a disk, an editor or another program can damage it: the
// launcher reads its defaults, keeps the damaged file aside untouched and writes a fresh one.
class TestDamagedSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aDamagedFileGivesDefaultsAndIsKept_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("language"); // what reading "language" gives, default "XX"

        QTest::newRow("empty") << Kind::Bytes << QByteArray() << false << "XX";
        QTest::newRow("only line breaks") << Kind::Bytes << QByteArray("\r\n\n\r") << false << "XX";
        QTest::newRow("truncated in a section name")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=IT\n[Sett") << true << "XX";
        QTest::newRow("truncated in an escape")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=IT\nPath=/a\\") << true << "XX";
        QTest::newRow("truncated in a value: still readable")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=I") << false << "I";
        QTest::newRow("key before any section")
            << Kind::Bytes << QByteArray("language=IT\n") << true << "XX";
        QTest::newRow("line without =")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage\n") << true << "XX";
        QTest::newRow("unknown escape")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=\\q\n") << true << "XX";
        QTest::newRow("binary") << Kind::Bytes << DamagedFiles::binary(64 * 1024) << true << "XX";
        QTest::newRow("invalid UTF-8")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=IT\nx=\xc3\x28\n") << true << "XX";
        QTest::newRow("Windows-1252 mixed with UTF-8")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=IT\na=caf\xe9\nb=caf\xc3\xa9\n")
            << true << "XX";
        QTest::newRow("UTF-16 with byte-order mark")
            << Kind::Bytes
            << QByteArray("\xff\xfe[\0S\0]\0\n\0l\0a\0n\0g\0u\0a\0g\0e\0=\0I\0T\0\n\0", 28) << true
            << "XX";
        QTest::newRow("NUL bytes inside a value")
            << Kind::Bytes << QByteArray("[Settings]\nlanguage=I\0T\n", 24) << false
            << QString::fromUtf16(u"I\0T", 3);
        QTest::newRow("NUL bytes between lines")
            << Kind::Bytes << QByteArray("[Settings]\n\0\0\0\nlanguage=IT\n", 27) << true << "XX";
        QTest::newRow("50 MB of binary") << Kind::Binary50MB << QByteArray() << true << "XX";
        QTest::newRow("50 MB of keys") << Kind::Keys50MB << QByteArray() << true << "XX";
        QTest::newRow("4 MB of distinct keys: still readable")
            << Kind::Keys4MB << QByteArray() << false << "IT";
        QTest::newRow("a value of 1 MB") << Kind::Line1MB << QByteArray() << false << "EN";
    }
    void aDamagedFileGivesDefaultsAndIsKept() {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, damaged);
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + LauncherSettings::FileName;
        switch (kind) {
        case Kind::Bytes:
            QVERIFY(TestFiles::WriteFile(path, bytes));
            break;
        case Kind::Binary50MB:
            QVERIFY(DamagedFiles::writeRepeated(path, {}, DamagedFiles::binary(4096), 50 * 256));
            break;
        case Kind::Keys50MB:
            QVERIFY(DamagedFiles::writeRepeated(path, "[Settings]\nlanguage=IT\n", "Key=value\n",
                                                5 * DamagedFiles::Megabyte));
            break;
        case Kind::Keys4MB:
            QVERIFY(TestFiles::WriteFile(path, manyKeys(4 * DamagedFiles::Megabyte)));
            break;
        case Kind::Line1MB:
            QVERIFY(TestFiles::WriteFile(
                path,
                "[Settings]\nNote=" + QByteArray(DamagedFiles::Megabyte, 'n') + "\nlanguage=EN\n"));
            break;
        }
        const QByteArray before = TestFiles::ReadFile(path);

        IniSettingsStore store(dir.path());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(store.read(App, Section, Language, QStringLiteral("XX")), language);
        QVERIFY2(clock.elapsed() < 5000, "reading the settings took too long");
        const QString aside = path + QStringLiteral(".damaged");
        QCOMPARE(QFile::exists(aside), damaged);
        QCOMPARE(TestFiles::ReadFile(damaged ? aside : path), before);

        // The next write starts a fresh file and leaves the damaged one as it was.
        QVERIFY(store.write(App, Section, Language, QStringLiteral("ES")));
        QCOMPARE(store.read(App, Section, Language, QStringLiteral("XX")), QStringLiteral("ES"));
        if (damaged) {
            QCOMPARE(TestFiles::ReadFile(aside), before);
            QCOMPARE(TestFiles::ReadFile(path), QByteArray("[Settings]\nlanguage=ES\n"));
        }
        QVERIFY2(clock.elapsed() < 10000, "the settings took too long");
        if (kind == Kind::Line1MB)
            QCOMPARE(store.read(App, Section, QStringLiteral("Note"), {}).size(),
                     DamagedFiles::Megabyte);
    }

    void everyDamagedFileIsKeptUnderItsOwnName() {
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + LauncherSettings::FileName;
        IniSettingsStore store(dir.path());
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(TestFiles::WriteFile(path, DamagedFiles::binary(100, n)));
            QCOMPARE(store.read(App, Section, Language, QStringLiteral("XX")),
                     QStringLiteral("XX"));
        }
        QCOMPARE(TestFiles::ReadFile(path + QStringLiteral(".damaged")),
                 DamagedFiles::binary(100, 1));
        QCOMPARE(TestFiles::ReadFile(path + QStringLiteral(".damaged-2")),
                 DamagedFiles::binary(100, 2));
        QCOMPARE(TestFiles::ReadFile(path + QStringLiteral(".damaged-3")),
                 DamagedFiles::binary(100, 3));
    }

    // Names with white space other than blanks at their ends are written so that they read back.
    void namesWithOtherWhiteSpaceSurvive_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("no-break space around a key")
            << "Settings" << QString::fromUtf16(u"\u00a0Path\u00a0");
        QTest::newRow("ideographic space around a section")
            << QString::fromUtf16(u"\u3000Settings\u3000") << "Path";
        QTest::newRow("no-break space before a comment sign")
            << "Settings" << QString::fromUtf16(u"\u00a0;not a comment");
        QTest::newRow("line separator before a section sign")
            << "Settings" << QString::fromUtf16(u"\u2028[not a section]");
    }
    void namesWithOtherWhiteSpaceSurvive() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QTemporaryDir dir;
        IniSettingsStore store(dir.path());
        QVERIFY(store.write(App, section, key, QStringLiteral("v")));
        QVERIFY(store.write(App, Section, Language, QStringLiteral("IT")));
        QCOMPARE(store.read(App, section, key, QStringLiteral("d")), QStringLiteral("v"));
        QCOMPARE(store.read(App, Section, Language, QStringLiteral("d")), QStringLiteral("IT"));
        QVERIFY(!QFile::exists(dir.path() + QLatin1Char('/') + LauncherSettings::FileName +
                               QStringLiteral(".damaged")));
    }
};

QTEST_MAIN(TestDamagedSettings)
#include "tst_damagedsettings.moc"
