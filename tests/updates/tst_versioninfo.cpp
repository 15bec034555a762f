/*
 * Checks the text of a version number and the padded title texts built around it. Each data
 * function feeds the test function of the same name row by row, so its column names must match the
 * names fetched there. Tests without a data function compare with the version the program was
 * compiled with, so they hold for whichever version is built.
 */
#include "updates/VersionInfo.h"

#include <QTest>

class TestVersionInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("build");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("release 2018.12") << 2018 << 12 << 0 << 731 << "2018.12.0.731";
        QTest::newRow("no leading zeros") << 1 << 2 << 0 << 3 << "1.2.0.3";
        // Numbers above 999 show up a conversion that groups digits by locale, which would give
        // 12,345 in place of 12345.
        QTest::newRow("no group separators") << 12345 << 0 << 0 << 100000 << "12345.0.0.100000";
    }
    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, build);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(Module_Update::VersionText(major, minor, build, revision), expected);
    }

    // The third number is the literal 0 between the compiled-in macros, so a default text with
    // another build number fails here.
    void ownVersionHasBuildNumberZero() {
        // The build's own numbers, as the compiler was given them.
        const QString expected =
            QLatin1String(QT_STRINGIFY(BENCHLIGHT_VERSION_MAJOR) "." QT_STRINGIFY(
                BENCHLIGHT_VERSION_MINOR) ".0." QT_STRINGIFY(BENCHLIGHT_VERSION_REVISION));
        QCOMPARE(Module_Update::VersionText(), expected);
    }

    void texts_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fullTitle");
        QTest::addColumn<QString>("versionOnly");
        QTest::newRow("title") << "Benchlight"
                               << " Benchlight 2018.12.0.731  "
                               << " 2018.12.0.731 ";
        // The full title is blank, title, blank, version, two blanks. With nothing between the
        // first two blanks, both stay in front of the version.
        QTest::newRow("empty title") << ""
                                     << "  2018.12.0.731  "
                                     << " 2018.12.0.731 ";
        QTest::newRow("title with blanks kept") << " Karnelo Benchlight "
                                                << "  Karnelo Benchlight  2018.12.0.731  "
                                                << " 2018.12.0.731 ";
    }
    void texts() {
        QFETCH(QString, title);
        QFETCH(QString, fullTitle);
        QFETCH(QString, versionOnly);
        const auto info = Module_Update::GetVersionInfo(title, QStringLiteral("2018.12.0.731"));
        QCOMPARE(info.FullTitle, fullTitle);
        QCOMPARE(info.VersionOnly, versionOnly);
    }

    // Without a version argument the texts must carry the same version that VersionText() gives.
    void launcherTitleAndVersion() {
        const auto info = Module_Update::GetVersionInfo(QStringLiteral("Benchlight"));
        const QString version = Module_Update::VersionText();
        QCOMPARE(info.FullTitle, QStringLiteral(" Benchlight ") + version + QStringLiteral("  "));
        QCOMPARE(info.VersionOnly, QStringLiteral(" ") + version + QStringLiteral(" "));
    }
};

QTEST_MAIN(TestVersionInfo)
#include "tst_versioninfo.moc"
