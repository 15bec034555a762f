/*
 * Checks how version numbers of the help viewer (HH) and the browser engine (IE) are read, written
 * as text, named and compared with minimums, along with the path helpers used on the way. The
 * table-driven slots call the free functions directly. The others go through HTMLHelp, which takes
 * the server path from the fake registry, finds the file in the fake finder and reads its version
 * from a fake store. These three must agree on the path, which install sees to; some tests then
 * disturb one of them to reach a failure.
 */
#include "TestServices.h"
#include "htmlhelp/HTMLHelp.h"
#include "htmlhelp/PathHelpers.h"
#include "htmlhelp/VersionTables.h"

#include <QTest>

using Hive = platform::Registry::Hive;
using Icon = platform::Messages::Icon;
using platform::FixedFileVersion;

namespace {

// The default value of each key holds the path of the server file. The keys live under
// ClassesRoot, so tests have to seed that hive.
const QString HHKey =
    QStringLiteral("CLSID\\{4662DAB0-D393-11D0-9A56-00C04FB68B66}\\InprocServer32");
const QString IEKey =
    QStringLiteral("CLSID\\{0A89A860-D7B1-11CE-8350-444553540000}\\InProcServer32");
const QString HHNotRegistered =
    QStringLiteral("Hhctrl.ocx is not registered.  Please install HTML Help.");

// Registers a server file with a version, as an installed viewer or engine would.
void install(TestServices& t, const QString& key, const QString& path, FixedFileVersion version) {
    t.registry.createKey(Hive::ClassesRoot, key);
    // An empty value name means the default value of the key. The same path string is used below
    // for the file and its version, since a version is looked up by path.
    t.registry.setValue(Hive::ClassesRoot, key,
                        {QString(), platform::Registry::ValueType::String, path});
    t.fileFinder.addFile(path);
    t.fileVersion.versions.insert(path, version);
}

} // namespace

// Version texts, friendly names, minimum checks and the path helpers of the help class.
class TestHTMLHelpVersion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("privatePart");
        QTest::addColumn<QString>("text");
        QTest::newRow("viewer 1.3") << 4 << 74 << 8702 << 0 << "4.74.8702.00";
        // A build of 0 drops out of the text, and the private part is then written with four
        // digits: 0 gives 0000 and 42 gives 0042. Otherwise minor, build and private part get at
        // least two digits, so 4, 70, 5, 3 reads 4.70.05.03.
        QTest::newRow("no build") << 5 << 0 << 0 << 0 << "5.00.0000";
        QTest::newRow("padded") << 6 << 1 << 7601 << 17514 << "6.01.7601.17514";
        QTest::newRow("short build") << 4 << 70 << 5 << 3 << "4.70.05.03";
        QTest::newRow("no build, private part") << 5 << 50 << 0 << 42 << "5.50.0042";
        // Words are unsigned: a build of 32768 and more keeps its place.
        QTest::newRow("large build") << 10 << 0 << 40000 << 65535 << "10.00.40000.65535";
        QTest::newRow("zero record") << 0 << 0 << 0 << 0 << "0.00.0000";
    }
    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(int, privatePart);
        QFETCH(QString, text);
        QCOMPARE(
            VersionText({quint16(major), quint16(minor), quint16(build), quint16(privatePart)}),
            text);
    }

    void friendlyNames_data() {
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("hh 1.0") << true << "4.72.7290.00"
                                << "1.0";
        QTest::newRow("hh 1.1b") << true << "4.72.8164.00"
                                 << "1.1b";
        QTest::newRow("hh 1.3 beta") << true << "4.74.8566.00"
                                     << "1.3 Windows 2000 Beta";
        QTest::newRow("hh 1.3") << true << "4.74.8702.00"
                                << "1.3";
        // Names are found by the exact text, not by value: 4.74.8702.00 is known, but the same
        // version without its last part is not.
        QTest::newRow("hh unknown") << true << "4.74.8702"
                                    << "unknown";
        QTest::newRow("hh empty") << true << ""
                                  << "unknown";
        QTest::newRow("ie 4.0 SP2") << false << "4.72.3612.1707"
                                    << "4.0 SP2";
        QTest::newRow("ie 5.01") << false << "5.00.2919.6307"
                                 << "5.01";
        QTest::newRow("ie rc1") << false << "5.00.2919.800"
                                << "5.x (Windows 2000 RC1, build 5.00.2072)";
        QTest::newRow("ie 5.5") << false << "5.50.3825.1300"
                                << "5.5 Platform Preview";
        // As the version text of such a file reads, which the table's row never matches.
        QTest::newRow("ie 3.0 as read") << false << "4.70.1155.00"
                                        << "unknown";
    }
    void friendlyNames() {
        QFETCH(bool, viewer);
        QFETCH(QString, version);
        QFETCH(QString, name);
        QCOMPARE(viewer ? HHFriendlyNameOf(version) : IEFriendlyNameOf(version), name);
    }

    void minimums_data() {
        // One column serves both tables: codes below 256 go to the viewer table, the rest to the
        // engine table. The rows 15, 27 and 274 lie just outside the filled ranges and must give
        // no minimum, which value_or turns into an empty text.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("minimum");
        QTest::newRow("16") << 16 << "4.72.7290";
        QTest::newRow("19") << 19 << "4.72.8164.0";
        QTest::newRow("26") << 26 << "4.74.8702";
        QTest::newRow("15") << 15 << "";
        QTest::newRow("27") << 27 << "";
        QTest::newRow("256") << 256 << "4.70.1155";
        QTest::newRow("263") << 263 << "4.72.3110.03";
        QTest::newRow("270") << 270 << "5.0.2717.2000";
        QTest::newRow("273") << 273 << "5.00.2919.3800";
        QTest::newRow("274") << 274 << "";
    }
    void minimums() {
        QFETCH(int, code);
        QFETCH(QString, minimum);
        const auto found = code < 256 ? HHMinimumVersion(code) : IEMinimumVersion(code);
        QCOMPARE(found.value_or(QString()), minimum);
    }

    void versionComparison_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("reaches");
        // Parts are compared from the left as numbers, and a minimum with fewer parts is satisfied
        // once its own parts are equal.
        QTest::newRow("equal with more parts") << "4.72.7290.00"
                                               << "4.72.7290" << true;
        QTest::newRow("below") << "4.72.7289.00"
                               << "4.72.7290" << false;
        QTest::newRow("10 is above 4") << "10.00.1000.00"
                                       << "4.72.7290" << true;
        // As text, 100 would sort before 99; as numbers the second part decides in favour of the
        // version, and the later parts no longer matter.
        QTest::newRow("numbers, not text") << "4.100.0.0"
                                           << "4.99" << true;
        QTest::newRow("leading zeros") << "5.00.0518.5000"
                                       << "5.00.0518.5" << true;
        // Text that holds no version must fail, so that a viewer or engine whose version could not
        // be read does not pass a minimum.
        QTest::newRow("unknown") << "unknown"
                                 << "4.72.7290" << false;
        QTest::newRow("empty") << ""
                               << "4.72.7290" << false;
    }
    void versionComparison() {
        QFETCH(QString, version);
        QFETCH(QString, minimum);
        QFETCH(bool, reaches);
        QCOMPARE(VersionReaches(version, minimum), reaches);
    }

    void installedVersionsAndMinimums() {
        TestServices t;
        install(t, HHKey, QStringLiteral("/sys/hhctrl.ocx"), {4, 74, 8702, 0});
        install(t, IEKey, QStringLiteral("/sys/shdocvw.dll"), {5, 0, 2919, 6307});
        HTMLHelp help(t.services);
        QCOMPARE(help.HHVersion(), QStringLiteral("4.74.8702.00"));
        QCOMPARE(help.HHFriendlyName(), QStringLiteral("1.3"));
        QCOMPARE(help.IEVersion(), QStringLiteral("5.00.2919.6307"));
        QCOMPARE(help.IEFriendlyName(), QStringLiteral("5.01"));
        // Code 26 asks for 4.74.8702, which the viewer equals. Code 273 asks for 5.00.2919.3800:
        // the first three parts are equal and 6307 is above 3800, so the engine passes too.
        QVERIFY(help.HHVerifyMinConfig(26, 273));
        // No minimum belongs to 274, and a code without a minimum fails the whole check, although
        // the viewer half still passes. The version stays readable afterwards.
        QVERIFY(!help.HHVerifyMinConfig(26, 274));
        QCOMPARE(help.IEVersion(), QStringLiteral("5.00.2919.6307"));
        QVERIFY(t.messages.shown.isEmpty());
    }

    void versionTenReachesEveryMinimum() {
        TestServices t;
        install(t, HHKey, QStringLiteral("/sys/hhctrl.ocx"), {10, 0, 19041, 1});
        // Two-digit major numbers are the point here: compared as text, 10 would fall below the 4
        // of the viewer minimums. The loop varies the viewer code and keeps the engine at 256.
        install(t, IEKey, QStringLiteral("/sys/shdocvw.dll"), {11, 0, 19041, 1});
        HTMLHelp help(t.services);
        for (int code = 16; code <= 26; ++code)
            QVERIFY(help.HHVerifyMinConfig(code, 256));
    }

    void unknownCodeFails() {
        TestServices t;
        install(t, HHKey, QStringLiteral("/sys/hhctrl.ocx"), {4, 74, 8702, 0});
        install(t, IEKey, QStringLiteral("/sys/shdocvw.dll"), {5, 0, 2919, 6307});
        HTMLHelp help(t.services);
        // The engine reaches the 4.70.1155 of code 256, so the false result comes from 15 alone.
        // An unknown code is no reason for a message.
        QVERIFY(!help.HHVerifyMinConfig(15, 256));
        // The friendly name that follows the check reads the version it left.
        help.HHVerifyMinConfig(15, 256);
        QVERIFY(t.messages.shown.isEmpty());
    }

    void missingViewerIsReportedOnEveryRead() {
        TestServices t;
        HTMLHelp help(t.services);
        QCOMPARE(help.HHVersion(), QString());
        // The failed read is not remembered: the second call looks again and reports again.
        QCOMPARE(help.HHVersion(), QString());
        QCOMPARE(t.messages.texts(), (QStringList{HHNotRegistered, HHNotRegistered}));
        QCOMPARE(t.messages.shown[0].icon, Icon::Critical);
        QCOMPARE(t.messages.shown[0].title, QStringLiteral("HTML Help Class"));

        t.messages.shown.clear();
        // Four messages from one call show that the check reads both versions twice, and that a
        // missing viewer does not stop it from asking for the engine. Caching or an early return
        // would change this list.
        QVERIFY(!help.HHVerifyMinConfig(16, 256));
        QCOMPARE(
            t.messages.texts(),
            (QStringList{
                HHNotRegistered,
                QStringLiteral("Shdocvw.dll is not registered.  Please install Internet Explorer."),
                HHNotRegistered,
                QStringLiteral(
                    "Shdocvw.dll is not registered.  Please install Internet Explorer.")}));
    }

    void viewerOutsideItsRegisteredPlace() {
        TestServices t;
        install(t, HHKey, QStringLiteral("/sys/hhctrl.ocx"), {4, 74, 8702, 0});
        // The registry entry stays while the file disappears, which gives a different message from
        // a missing registration.
        t.fileFinder.files.clear();
        HTMLHelp help(t.services);
        QCOMPARE(help.HHVersion(), QString());
        QCOMPARE(t.messages.texts(),
                 QStringList{QStringLiteral("Hhctrl.ocx is not in its registered location.  "
                                            "Please reinstall HTML Help.")});
    }

    void fileWithoutVersionReadsZero() {
        TestServices t;
        // The entry is built by hand because install would also store a version. A file that is
        // present but has none reads as zeros, whereas a missing file reads as an empty text.
        t.registry.createKey(Hive::ClassesRoot, HHKey);
        t.registry.setValue(
            Hive::ClassesRoot, HHKey,
            {QString(), platform::Registry::ValueType::String, QStringLiteral("/sys/hhctrl.ocx")});
        t.fileFinder.addFile(QStringLiteral("/sys/hhctrl.ocx"));
        HTMLHelp help(t.services);
        QCOMPARE(help.HHVersion(), QStringLiteral("0.00.0000"));
    }

    void shortNamesInTheRegisteredPathAreMadeLong() {
        TestServices t;
        install(t, HHKey, QStringLiteral("/Program Files/Html Help/hhctrl.ocx"), {4, 74, 8702, 0});
        // Overwrites the path that install stored with a quoted short form. File and version
        // remain known only under the long path, so the read succeeds only after conversion.
        t.registry.setValue(Hive::ClassesRoot, HHKey,
                            {QString(), platform::Registry::ValueType::String,
                             QStringLiteral("\"/PROGRA~1/HTMLHE~1/hhctrl.ocx\"")});
        t.fileFinder.entryNames.insert(QStringLiteral("/PROGRA~1"),
                                       QStringLiteral("Program Files"));
        // Folders are converted from left to right, so the second short name is looked up below
        // the first folder's long name, not below /PROGRA~1.
        t.fileFinder.entryNames.insert(QStringLiteral("/Program Files/HTMLHE~1"),
                                       QStringLiteral("Html Help"));
        HTMLHelp help(t.services);
        QCOMPARE(help.HHVersion(), QStringLiteral("4.74.8702.00"));
        QCOMPARE(t.fileVersion.readPaths.last(),
                 QStringLiteral("/Program Files/Html Help/hhctrl.ocx"));
    }

    void typeLibraryRegistration() {
        TestServices t;
        HTMLHelp help(t.services);
        // The same object answers differently as the registry changes below, so the result must
        // not be cached.
        QVERIFY(!help.HHInstalled());
        const QString key =
            QStringLiteral("SOFTWARE\\Classes\\TypeLib\\{ADB880A2-D8FF-11CF-9377-00AA003B7A11}");
        t.registry.createKey(Hive::LocalMachine, key);
        QVERIFY(help.HHInstalled());
        // Reading alone is not enough: the key must open with all rights.
        t.registry.denyWrites = true;
        QVERIFY(!help.HHInstalled());
    }

    void longPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("os");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no short name") << "/opt/help/hhctrl.ocx" << 0 << "/opt/help/hhctrl.ocx";
        // Without a tilde the path comes back untouched, quotes included. Once there is something
        // to convert, the quotes are removed, even a single one at either end.
        QTest::newRow("no short name, quoted") << "\"/opt/x.ocx\"" << 0 << "\"/opt/x.ocx\"";
        QTest::newRow("short folders")
            << "/PROGRA~1/HTMLHE~1/hhctrl.ocx" << 0 << "/Program Files/Html Help/hhctrl.ocx";
        // Only folders are made long; a short file name at the end is kept.
        QTest::newRow("short file name stays")
            << "/PROGRA~1/HTMLHE~1/HHCTRL~1.OCX" << 1 << "/Program Files/Html Help/HHCTRL~1.OCX";
        QTest::newRow("quoted") << "\"/PROGRA~1/HTMLHE~1/hhctrl.ocx\"" << 3
                                << "/Program Files/Html Help/hhctrl.ocx";
        QTest::newRow("opening quote only") << "\"/PROGRA~1/a.ocx" << 2 << "/Program Files/a.ocx";
        QTest::newRow("closing quote only") << "/PROGRA~1/a.ocx\"" << 2 << "/Program Files/a.ocx";
        // A folder the finder cannot name makes the whole result empty instead of leaving a
        // half-converted path.
        QTest::newRow("missing folder") << "/MISSIN~1/a.ocx" << 0 << "";
        QTest::newRow("no rest") << "~" << 0 << "/";
        // Code 5 takes another route, the system's own conversion. It yields nothing here, though
        // the same path under code 2 above is resolved through the finder.
        QTest::newRow("system conversion fails") << "/PROGRA~1/a.ocx" << 5 << "";
    }
    void longPath() {
        QFETCH(QString, path);
        QFETCH(int, os);
        QFETCH(QString, expected);
        FakeFileFinder finder;
        // Rows ending in a.ocx succeed although only hhctrl.ocx is added: the last part is not
        // checked for existence.
        finder.addFile(QStringLiteral("/Program Files/Html Help/hhctrl.ocx"));
        finder.entryNames.insert(QStringLiteral("/PROGRA~1"), QStringLiteral("Program Files"));
        finder.entryNames.insert(QStringLiteral("/Program Files/HTMLHE~1"),
                                 QStringLiteral("Html Help"));
        QCOMPARE(GetLongPath(path, finder, os), expected);
    }

    void stripNull() {
        QString text = QStringLiteral("/sys/hhctrl.ocx") + QChar(0) + QLatin1Char('\r');
        // The text is changed in place as well as returned. Both the null and the carriage return
        // behind it go; text without a null stays whole.
        QCOMPARE(StripNull(text), QStringLiteral("/sys/hhctrl.ocx"));
        QCOMPARE(text, QStringLiteral("/sys/hhctrl.ocx"));
        QString plain = QStringLiteral("plain");
        QCOMPARE(StripNull(plain), QStringLiteral("plain"));
    }

    void osVersionCodes_data() {
        QTest::addColumn<int>("platformId");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("code");
        QTest::newRow("95") << 1 << 4 << 0 << 2;
        QTest::newRow("98") << 1 << 4 << 10 << 4;
        // On platform 1 the minor number decides, and 90 has no code of its own. On platform 2 the
        // major number decides, so 5.0 and 5.2 share code 5. Anything else gives 0.
        QTest::newRow("Me") << 1 << 4 << 90 << 0;
        QTest::newRow("NT 3") << 2 << 3 << 51 << 1;
        QTest::newRow("NT 4") << 2 << 4 << 0 << 3;
        QTest::newRow("2000") << 2 << 5 << 0 << 5;
        QTest::newRow("2003") << 2 << 5 << 2 << 5;
        QTest::newRow("Vista") << 2 << 6 << 0 << 0;
        QTest::newRow("other") << 3 << 5 << 0 << 0;
    }
    void osVersionCodes() {
        QFETCH(int, platformId);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, code);
        QCOMPARE(OSVersionCode(quint32(platformId), quint32(major), quint32(minor)), code);
        // This call takes no arguments, so it does not depend on the row: the system running the
        // tests is expected to have no code.
        QCOMPARE(GetOSVersion(), 0);
    }
};

QTEST_MAIN(TestHTMLHelpVersion)
#include "tst_htmlhelpversion.moc"
