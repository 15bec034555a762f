#include "LauncherSettings.h"
#include "TestServices.h"
#include "core/ModulePUB.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Number reading, the file test and the settings access shared by the whole program.
class TestModulePUB : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void valNumber_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma separator") << QVariant(QStringLiteral("12,5")) << 12.5;
        QTest::newRow("stops at second point") << QVariant(QStringLiteral("1.234,5")) << 1.234;
        QTest::newRow("no number") << QVariant(QStringLiteral("abc")) << 0.0;
        QTest::newRow("empty") << QVariant(QStringLiteral("")) << 0.0;
        QTest::newRow("blanks inside and around") << QVariant(QStringLiteral(" 1 400 ")) << 1400.0;
        QTest::newRow("exponent") << QVariant(QStringLiteral("1e2")) << 100.0;
        QTest::newRow("stops at letter") << QVariant(QStringLiteral("-3x")) << -3.0;
        QTest::newRow("double value") << QVariant(2.75) << 2.75;
        QTest::newRow("integer value") << QVariant(42) << 42.0;
        QTest::newRow("comma fraction only") << QVariant(QStringLiteral(",5")) << 0.5;
    }
    void valNumber() {
        QFETCH(QVariant, value);
        QFETCH(double, expected);
        const std::optional<double> result = ModulePUB::ValNumber(value);
        QVERIFY(result.has_value());
        QCOMPARE(*result, expected);
    }

    void valNumberWithoutText_data() {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null") << QVariant();
        QTest::newRow("list") << QVariant(QVariantList{1, 2});
        QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("1")});
        QTest::newRow("object") << QVariant::fromValue(static_cast<QObject*>(this));
    }
    void valNumberWithoutText() {
        QFETCH(QVariant, value);
        QVERIFY(!ModulePUB::ValNumber(value).has_value());
    }

    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("comma is no separator") << "1,5" << 1.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("fraction without digits before") << ".25" << 0.25;
        QTest::newRow("point without digits after") << "5." << 5.0;
        QTest::newRow("tab and line feed ignored") << "\t4\n2" << 42.0;
        QTest::newRow("carriage return stops") << "4\r2" << 4.0;
        QTest::newRow("D exponent") << "1D3" << 1000.0;
        QTest::newRow("lower d exponent negative") << "2d-1" << 0.2;
        QTest::newRow("exponent with plus") << "3E+2" << 300.0;
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("exponent sign without digits") << "7e-" << 7.0;
        QTest::newRow("blanks inside exponent") << "1 e 3" << 1000.0;
        QTest::newRow("hexadecimal") << "&H1F" << 31.0;
        QTest::newRow("hexadecimal lower case") << "&hff" << 255.0;
        QTest::newRow("hexadecimal stops") << "&H1G" << 1.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        QTest::newRow("octal stops at 8") << "&O78" << 7.0;
        QTest::newRow("ampersand alone") << "&" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("letters first") << "x12" << 0.0;
        QTest::newRow("beyond double range") << "1e999" << 0.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(ModulePUB::LeadingNumber(text), expected);
    }

    void fileExists_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<bool>("expected");
        QTest::newRow("ordinary file") << "Language/Benchlight_IT.csv" << true;
        QTest::newRow("read-only file") << "readonly.txt" << true;
        QTest::newRow("missing file") << "Language/Benchlight_XX.csv" << false;
        QTest::newRow("folder") << "Language" << false;
        QTest::newRow("folder with slash") << "Language/" << false;
        QTest::newRow("hidden file") << ".hidden.csv" << false;
        QTest::newRow("pattern is taken literally") << "Language/*.csv" << false;
        QTest::newRow("question mark literally") << "Language/Benchlight_I?.csv" << false;
        QTest::newRow("file named like a pattern") << "star/*.csv" << true;
    }
    void fileExists() {
        QFETCH(QString, relativePath);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        QVERIFY(QDir().mkpath(root + QStringLiteral("Language")));
        QVERIFY(QDir().mkpath(root + QStringLiteral("star")));
        for (const char* name :
             {"Language/Benchlight_IT.csv", "readonly.txt", ".hidden.csv", "star/*.csv"}) {
            QFile file(root + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("1;;;x\r\n");
        }
        QVERIFY(QFile::setPermissions(root + QStringLiteral("readonly.txt"), QFile::ReadOwner));
        QCOMPARE(ModulePUB::FileExists(root + relativePath), expected);
    }

    void fileExistsOfEmptyPathIsFalse() { QVERIFY(!ModulePUB::FileExists(QString())); }

    void settingsLiveUnderTheLauncherApplication() {
        TestServices t;
        QVERIFY(
            ModulePUB::SaveSetting(t.services, QStringLiteral("language"), QStringLiteral("EN")));
        QCOMPARE(t.settings.read(LauncherSettings::App, LauncherSettings::Section,
                                 QStringLiteral("Language"), QStringLiteral("none")),
                 QStringLiteral("EN"));
        QCOMPARE(ModulePUB::GetSetting(t.services, QStringLiteral("LANGUAGE"), QStringLiteral("d")),
                 QStringLiteral("EN"));
        QCOMPARE(ModulePUB::GetSetting(t.services, QStringLiteral("Path"), QStringLiteral("d")),
                 QStringLiteral("d"));
        t.settings.failWrites = true;
        QVERIFY(!ModulePUB::SaveSetting(t.services, QStringLiteral("Path"), QStringLiteral("x")));
    }
};

QTEST_MAIN(TestModulePUB)
#include "tst_modulepub.moc"
