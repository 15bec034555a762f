/*
 * Exercises how HTMLHelp registers, unregisters and looks up help files, with registry, file
 * system and message boxes replaced by fakes. Slots that use HTMLHelp build a fresh TestServices,
 * seed it, hand its services to the object, then compare the registry, the recorded messages and
 * the string they passed in. That string goes in by reference and may come back rewritten. The
 * object also keeps the result of its last lookup, so the order of calls within a slot matters.
 * QtTest runs the private slots itself and feeds rootKeys and setHelpFile from their _data
 * partners.
 */
#include "TestServices.h"
#include "htmlhelp/GetRootKey.h"
#include "htmlhelp/HTMLHelp.h"

#include <QTest>

using Hive = platform::Registry::Hive;
using Icon = platform::Messages::Icon;
using ValueType = platform::Registry::ValueType;

namespace {

// Each value under this key is named after a bare file name and holds its folder with the closing
// slash, such as Library.chm with /help/.
const QString HelpKey = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");

} // namespace

// Registration of help-file folders and the resolution of bare names, on an in-memory registry.
class TestHTMLHelpRegistration : public QObject {
    Q_OBJECT

    void registerFolder(FakeRegistry& registry, const QString& name, const QString& folder,
                        ValueType type = ValueType::String) {
        // A failing QVERIFY returns from this helper only. The failure is recorded, but the
        // calling slot carries on with a registry that is not seeded.
        QVERIFY(registry.createKey(Hive::LocalMachine, HelpKey));
        QVERIFY(registry.setValue(Hive::LocalMachine, HelpKey, {name, type, folder}));
    }

private Q_SLOTS:
    void registerCheckAndUnregister() {
        TestServices t;
        t.fileFinder.addFile(QStringLiteral("/help/Library.chm"));
        HTMLHelp help(t.services);

        QString file = QStringLiteral("/help/Library.chm");
        // Success cuts the argument down to the bare name, which is why later steps start from new
        // strings instead of reusing this one.
        help.HHRegister(file);
        QVERIFY(t.messages.shown.isEmpty());
        QCOMPARE(file, QStringLiteral("Library.chm"));
        // The lookup is spelled differently on purpose: value names match in any case, while the
        // stored name keeps the spelling it was registered with.
        const auto stored =
            t.registry.queryValue(Hive::LocalMachine, HelpKey, QStringLiteral("library.CHM"));
        QVERIFY(stored);
        QCOMPARE(stored->name, QStringLiteral("Library.chm"));
        QCOMPARE(stored->type, ValueType::String);
        QCOMPARE(stored->data, QStringLiteral("/help/"));
        QCOMPARE(help.HHRegFileName(), QStringLiteral("Library.chm"));
        QCOMPARE(help.HHRegFilePath(), QStringLiteral("/help/"));
        QVERIFY(help.HHRegFileExists());

        // Names match without regard to case; the spelling asked for is reported. This file
        // system tells names apart by case, so that spelling is not found in the folder.
        QString again = QStringLiteral("/HELP/LIBRARY.CHM");
        help.HHRegister(again);
        QCOMPARE(t.messages.shown.size(), 2);
        // The doubled slash is expected: the stored folder /help/ already ends in one, and the
        // check of the registered place adds another before the name. This message comes before
        // the one about the existing registration.
        QVERIFY(t.messages.shown[0].text.startsWith(
            QStringLiteral("The file /help//LIBRARY.CHM does not exist.")));
        QCOMPARE(t.messages.shown[1].text,
                 QStringLiteral("The file /HELP/LIBRARY.CHM is already registered.  "
                                "HHRegister will not be run as no action need be taken."));
        QCOMPARE(t.messages.shown[1].icon, Icon::Information);
        QCOMPARE(help.HHRegFileName(), QStringLiteral("LIBRARY.CHM"));
        // When nothing is written, the argument keeps its folder, unlike after a successful
        // registration.
        QCOMPARE(again, QStringLiteral("/HELP/LIBRARY.CHM"));
        QCOMPARE(t.registry.values(Hive::LocalMachine, HelpKey)->size(), 1);

        QString remove = QStringLiteral("/help/Library.chm");
        help.HHUnRegister(remove);
        QCOMPARE(remove, QStringLiteral("Library.chm"));
        QVERIFY(!t.registry.queryValue(Hive::LocalMachine, HelpKey, QStringLiteral("Library.chm")));
        QVERIFY(help.HHRegFileName().isEmpty());
        QVERIFY(help.HHRegFilePath().isEmpty());
        QVERIFY(!help.HHRegFileExists());

        // The previous call left only the bare name in this string, so the message shows no
        // folder. The earlier messages are still in the list, hence last().
        help.HHUnRegister(remove);
        QCOMPARE(t.messages.texts().last(),
                 QStringLiteral("The file Library.chm is not registered.  "
                                "HHUnRegister will not be run as no action need be taken."));
    }

    void foreignRegistrationOfTheSameNameIsLeftAlone() {
        TestServices t;
        t.fileFinder.addFile(QStringLiteral("/other/Library.chm"));
        // The registered copy has to exist as well. Without it the lookup would add its own
        // warning about a missing file, and the count below would be two.
        t.fileFinder.addFile(QStringLiteral("/vendor/Library.chm"));
        registerFolder(t.registry, QStringLiteral("Library.chm"), QStringLiteral("/vendor/"));
        HTMLHelp help(t.services);
        QString file = QStringLiteral("/other/Library.chm");
        help.HHRegister(file);
        QCOMPARE(t.messages.shown.size(), 1);
        QCOMPARE(t.messages.shown[0].icon, Icon::Information);
        QCOMPARE(
            t.registry.queryValue(Hive::LocalMachine, HelpKey, QStringLiteral("Library.chm"))->data,
            QStringLiteral("/vendor/"));
        QCOMPARE(file, QStringLiteral("/other/Library.chm"));
    }

    void deniedWriteIsReported() {
        TestServices t;
        t.fileFinder.addFile(QStringLiteral("/help/Library.chm"));
        t.registry.denyWrites = true;
        HTMLHelp help(t.services);
        QString file = QStringLiteral("/help/Library.chm");
        help.HHRegister(file);
        QCOMPARE(t.messages.texts(),
                 QStringList{QStringLiteral("HTML Help Class: HHRegister Error")});
        QCOMPARE(t.messages.shown[0].icon, Icon::Warning);
        // The name is shortened even though the write failed, so a bare name coming back does not
        // prove that the file was registered.
        QCOMPARE(file, QStringLiteral("Library.chm"));
        QVERIFY(!t.registry.values(Hive::LocalMachine, HelpKey));
    }

    void refusedAndMissingFilesAreNotRegistered() {
        TestServices t;
        HTMLHelp help(t.services);
        // This file is not in the fake finder either, yet the message is about its kind: the
        // extension is judged before existence.
        QString wrongKind = QStringLiteral("/help/Library.hlp");
        help.HHRegister(wrongKind);
        QString missing = QStringLiteral("/help/Missing.chm");
        help.HHRegister(missing);
        // An empty name is dropped silently, so three calls leave two messages.
        QString empty;
        help.HHRegister(empty);
        QCOMPARE(t.messages.texts(),
                 (QStringList{
                     QStringLiteral("/help/Library.hlp is not a valid HTML Help file."),
                     QStringLiteral("The file /help/Missing.chm does not exist.\nPlease make "
                                    "sure the correct path and file name have been specified.")}));
        QVERIFY(!t.registry.values(Hive::LocalMachine, HelpKey));
    }

    void bareNameRegistersTheFolderItWasFoundIn() {
        TestServices t;
        const QString folder = t.folder.path();
        // The bare name is looked for in the folder of the test services, and that folder is what
        // gets stored, with a slash added.
        t.fileFinder.addFile(folder + QStringLiteral("/Library.chm"));
        HTMLHelp help(t.services);
        QString file = QStringLiteral("Library.chm");
        help.HHRegister(file);
        QCOMPARE(file, QStringLiteral("Library.chm"));
        QCOMPARE(t.registry.queryValue(Hive::LocalMachine, HelpKey, file)->data,
                 folder + QLatin1Char('/'));
        QVERIFY(help.HHRegFileExists());
    }

    void ensureFileExistsResolvesBareNames() {
        TestServices t;
        t.fileFinder.addFile(QStringLiteral("/help/Library.chm"));
        registerFolder(t.registry, QStringLiteral("Library.chm"), QStringLiteral("/help/"));
        HTMLHelp help(t.services);
        QString registered = QStringLiteral("Library.chm");
        QVERIFY(help.EnsureFileExists(registered));
        QCOMPARE(registered, QStringLiteral("/help/Library.chm"));

        // A bare name without a registration falls back to the services' folder. The argument
        // receives that full path even though the result is false.
        QString unregistered = QStringLiteral("Other.chm");
        QVERIFY(!help.EnsureFileExists(unregistered));
        QCOMPARE(unregistered, t.folder.path() + QStringLiteral("/Other.chm"));

        // A name that already has a folder part is not looked up in the registry: Library.chm is
        // registered, but docs/Library.chm stays as it is and fails.
        QString relative = QStringLiteral("docs/Library.chm");
        QVERIFY(!help.EnsureFileExists(relative));
        QCOMPARE(relative, QStringLiteral("docs/Library.chm"));
    }

    void registeredFolderWithoutTheFileWarnsTwice() {
        TestServices t;
        registerFolder(t.registry, QStringLiteral("Library.chm"), QStringLiteral("/gone/"));
        HTMLHelp help(t.services);
        QString file = QStringLiteral("Library.chm");
        // The first warning comes from the registry lookup, with its doubled slash, the second
        // from the check of the resolved path. The argument keeps that resolved path despite the
        // failure.
        QVERIFY(!help.EnsureFileExists(file));
        QCOMPARE(t.messages.shown.size(), 2);
        QCOMPARE(file, QStringLiteral("/gone/Library.chm"));
        QVERIFY(t.messages.shown[0].text.startsWith(
            QStringLiteral("The file /gone//Library.chm does not exist.")));
        QVERIFY(t.messages.shown[1].text.startsWith(
            QStringLiteral("The file /gone/Library.chm does not exist.")));
    }

    void checkRegistry() {
        TestServices t;
        t.fileFinder.addFile(QStringLiteral("/help/Library.chm"));
        registerFolder(t.registry, QStringLiteral("Library.chm"), QStringLiteral("/help/"));
        HTMLHelp help(t.services);
        // Only the last part of the path counts for the lookup; /anywhere/ is ignored and the
        // registered folder is reported.
        help.HHCheckRegistry(QStringLiteral("/anywhere/Library.chm"));
        QCOMPARE(help.HHRegFileName(), QStringLiteral("Library.chm"));
        QCOMPARE(help.HHRegFilePath(), QStringLiteral("/help/"));
        QVERIFY(help.HHRegFileExists());

        // An empty name changes nothing.
        help.HHCheckRegistry(QString());
        QCOMPARE(help.HHRegFileName(), QStringLiteral("Library.chm"));
        QVERIFY(help.HHRegFileExists());

        // A name that is not registered clears the previous result, and does so without a message.
        help.HHCheckRegistry(QStringLiteral("Unknown.chm"));
        QVERIFY(help.HHRegFileName().isEmpty());
        QVERIFY(help.HHRegFilePath().isEmpty());
        QVERIFY(!help.HHRegFileExists());
        QVERIFY(t.messages.shown.isEmpty());
    }

    void expandableFolderIsExpanded() {
        qputenv("BENCHLIGHT_TEST_HELP", "/opt/shared");
        TestServices t;
        t.fileFinder.addFile(QStringLiteral("/opt/shared/Help/Library.chm"));
        // The ExpandString type is what makes the lookup replace the variable between the percent
        // signs, giving /opt/shared/Help/. The variable must be set before that lookup.
        registerFolder(t.registry, QStringLiteral("Library.chm"),
                       QStringLiteral("%BENCHLIGHT_TEST_HELP%/Help/"), ValueType::ExpandString);
        HTMLHelp help(t.services);
        help.HHCheckRegistry(QStringLiteral("Library.chm"));
        QCOMPARE(help.HHRegFilePath(), QStringLiteral("/opt/shared/Help/"));
        QVERIFY(help.HHRegFileExists());
    }

    void valuesOfOtherTypesAreSkipped() {
        TestServices t;
        registerFolder(t.registry, QStringLiteral("Library.chm"), QStringLiteral("1"),
                       ValueType::DWord);
        HTMLHelp help(t.services);
        help.HHCheckRegistry(QStringLiteral("Library.chm"));
        QVERIFY(help.HHRegFileName().isEmpty());
    }

    void rootKeys_data() {
        QTest::addColumn<QString>("root");
        // Hives travel as int so that -1 can stand for an empty result. Short names match in any
        // case; the long form is not accepted.
        QTest::addColumn<int>("hive");
        QTest::newRow("HKCR") << "HKCR" << int(Hive::ClassesRoot);
        QTest::newRow("HKCU") << "HKCU" << int(Hive::CurrentUser);
        QTest::newRow("HKLM") << "HKLM" << int(Hive::LocalMachine);
        QTest::newRow("hklm") << "hklm" << int(Hive::LocalMachine);
        QTest::newRow("HKU") << "HKU" << int(Hive::Users);
        QTest::newRow("HKCC") << "HKCC" << int(Hive::CurrentConfig);
        QTest::newRow("HKDD") << "HKDD" << int(Hive::DynData);
        QTest::newRow("full name") << "HKEY_LOCAL_MACHINE" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void rootKeys() {
        QFETCH(QString, root);
        QFETCH(int, hive);
        const auto found = GetRootKey(root);
        QCOMPARE(found ? int(*found) : -1, hive);
    }

    void setHelpFile_data() {
        QTest::addColumn<int>("selector");
        QTest::addColumn<QString>("expected");
        // The folder is known only once the slot has its TestServices, so the row carries a marker
        // that setHelpFile replaces before comparing.
        QTest::newRow("1") << 1 << "<folder>/Library.chm";
        QTest::newRow("2") << 2 << "Library.txt";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("3") << 3 << "";
    }
    void setHelpFile() {
        QFETCH(int, selector);
        QFETCH(QString, expected);
        TestServices t;
        HTMLHelp help(t.services);
        expected.replace(QStringLiteral("<folder>"), t.folder.path());
        QCOMPARE(help.HHSetHelpFile(qint16(selector)), expected);
    }
};

// The test class is declared in a source file, so its generated meta-object code has to be
// included after it.
QTEST_MAIN(TestHTMLHelpRegistration)
#include "tst_htmlhelpregistration.moc"
