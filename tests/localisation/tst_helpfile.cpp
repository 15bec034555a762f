/*
 * Puts small .chm files in a launcher folder, stores a launcher path under "Path", and checks what
 * Module_Language::SetHelpFile returns and what it leaves in ts.run.HelpFile. The rows of a _data
 * slot feed the test slot of the same name, and each row builds a fresh TestServices. Files and
 * "Path" have to be in place before the call. A choice that fails returns false, shows no message
 * and leaves the earlier help file as it was.
 */
#include "TestFiles.h"
#include "core/ModulePUB.h"
#include "localisation/HelpFile.h"

#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Which help file a language gets, from the files in the launcher's "Help" folder.
class TestHelpFile : public QObject {
    Q_OBJECT

    static void touch(const QString& path) { QVERIFY(TestFiles::WriteFile(path, "ITSF")); }

private Q_SLOTS:
    void choose_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("earlierCode");
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("helpFile");

        const QStringList both{"Help/Benchlight_IT.chm", "Help/Benchlight_EN.chm"};
        const QStringList italian{"Help/Benchlight_IT.chm"};
        // The rows are built before a row's TestServices exists, so "<folder>" holds the place of
        // its folder until storePath fills it in.
        const QString launcher = QStringLiteral("<folder>/Benchlight.exe");
        // storedPath "-" leaves "Path" unwritten (rows without an earlier code); helpFile is
        // relative to the launcher's folder.
        QTest::newRow("EN present")
            << both << "" << launcher << "EN" << true << "Help/Benchlight_EN.chm";
        // No fallback here: the Italian file is present, yet the choice fails and HelpFile stays
        // empty.
        QTest::newRow("EN absent after start") << italian << "" << launcher << "EN" << false << "";
        // The earlier "IT" choice has filled HelpFile, and the failed "EN" choice must not clear
        // it.
        QTest::newRow("EN absent after a language change")
            << italian << "IT" << launcher << "EN" << false << "Help/Benchlight_IT.chm";
        QTest::newRow("lower-case code finds the Italian file")
            << italian << "" << launcher << "it" << true << "Help/Benchlight_IT.chm";
        // The expected name is spelled as on disk, not as built from stem and code.
        QTest::newRow("file named in lower case")
            << QStringList{"Help/benchlight_en.CHM"} << "" << launcher << "EN" << true
            << "Help/benchlight_en.CHM";
        QTest::newRow("exact name preferred")
            << QStringList{"Help/benchlight_en.chm", "Help/Benchlight_EN.chm"} << "" << launcher
            << "EN" << true << "Help/Benchlight_EN.chm";
        // "Other.exe" gives the stem "Other", so Other_EN.chm wins although Benchlight_EN.chm is
        // there too.
        QTest::newRow("stem of the stored path")
            << QStringList{"Help/Other_EN.chm", "Help/Benchlight_EN.chm"} << ""
            << "<folder>/Other.exe"
            << "EN" << true << "Help/Other_EN.chm";
        QTest::newRow("empty code")
            << both << "IT" << launcher << "" << false << "Help/Benchlight_IT.chm";
        // Here "Path" is overwritten with an empty value after the earlier choice, whereas "-"
        // leaves it as it is.
        QTest::newRow("empty stored path") << both << "IT"
                                           << ""
                                           << "EN" << false << "Help/Benchlight_IT.chm";
        QTest::newRow("no stored path") << both << ""
                                        << "-"
                                        << "EN" << false << "";
        // The stem ".Benchlight" with "EN" gives exactly this file's name, so comparing names
        // alone would accept it.
        QTest::newRow("hidden file is no help file") << QStringList{"Help/.Benchlight_EN.chm"} << ""
                                                     << "<folder>/.Benchlight.exe"
                                                     << "EN" << false << "";
        QTest::newRow("code with blanks") << QStringList{"Help/Benchlight_E N.chm"} << ""
                                          << launcher << "E N" << true << "Help/Benchlight_E N.chm";
    }
    void choose() {
        QFETCH(QStringList, files);
        QFETCH(QString, earlierCode);
        QFETCH(QString, storedPath);
        QFETCH(QString, code);
        QFETCH(bool, result);
        QFETCH(QString, helpFile);

        TestServices ts;
        const QString folder = ts.services.launcherFolder;
        for (const QString& file : files)
            touch(folder + QLatin1Char('/') + file);
        // The replacement runs on a copy, because replace() changes the string it is called on.
        const auto storePath = [&](const QString& value) {
            ts.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                              QStringLiteral("Path"),
                              QString(value).replace(QLatin1String("<folder>"), folder));
        };
        // The earlier choice is made with the launcher's own path; then the row's path holds.
        if (!earlierCode.isEmpty()) {
            storePath(QStringLiteral("<folder>/Benchlight.exe"));
            QVERIFY(Module_Language::SetHelpFile(ts.services, ts.run, earlierCode, {}, {}));
        }
        if (storedPath != QLatin1String("-"))
            storePath(storedPath);

        QCOMPARE(Module_Language::SetHelpFile(ts.services, ts.run, code, {}, {}), result);
        // An empty helpFile is compared as an empty string; joined to the folder it would become
        // "<folder>/" and never match.
        QCOMPARE(ts.run.HelpFile,
                 helpFile.isEmpty() ? QString() : folder + QLatin1Char('/') + helpFile);
        QVERIFY(ts.messages.shown.isEmpty());
    }

    // A code that is no plain name must not reach another folder or match as a pattern, even
    // when the file it would name exists.
    void unsafeCodeCountsAsMissing_data() {
        QTest::addColumn<QString>("code");
        // Put into the name, this gives Help/Benchlight_X/../../Help/Benchlight_IT.chm, which
        // leads back to the existing Italian file.
        QTest::newRow("parent folder") << "X/../../Help/Benchlight_IT";
        QTest::newRow("folder") << "X/IT";
        QTest::newRow("star") << "*";
        QTest::newRow("question marks") << "??";
        QTest::newRow("dot") << "IT.";
        QTest::newRow("backslash") << "X\\IT";
    }
    void unsafeCodeCountsAsMissing() {
        QFETCH(QString, code);
        TestServices ts;
        const QString folder = ts.services.launcherFolder;
        touch(folder + QStringLiteral("/Help/Benchlight_IT.chm"));
        touch(folder + QStringLiteral("/Help/Benchlight_X/IT.chm"));
        touch(folder + QStringLiteral("/Help/Benchlight_IT..chm"));
        // Where a backslash is an ordinary character in file names this is one file in Help; on
        // Windows it separates folders and leads to Benchlight_X.
        touch(folder + QStringLiteral("/Help/Benchlight_X\\IT.chm"));
        ts.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                          QStringLiteral("Path"), folder + QStringLiteral("/Benchlight.exe"));

        QVERIFY(!Module_Language::SetHelpFile(ts.services, ts.run, code, {}, {}));
        // No earlier choice was made in this test, so a refused code has to leave HelpFile empty.
        QVERIFY(ts.run.HelpFile.isEmpty());
        QVERIFY(ts.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
