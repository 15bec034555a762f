#include "core/CollectionFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Kind {
    Tool,
    Icon,
    StandardsHelp,
    LanguageFolder,
    StringTable,
    HelpFile,
    Updater,
    News,
    StylesFolder,
    StyleFile,
    StyleLibrary
};

// The launcher's folder is parent/Benchlight; the shared styles folder lies beside it.
QString Find(Kind kind, const QString& parent, const QString& argument) {
    using namespace CollectionFiles;
    const QString launcher = parent + QStringLiteral("/Benchlight");
    const QString styles = parent + QStringLiteral("/Styles18/");
    switch (kind) {
    case Kind::Tool:
        return ToolExecutable(launcher, argument);
    case Kind::Icon:
        return ApplicationIcon(launcher);
    case Kind::StandardsHelp:
        return StandardsHelpFile(launcher);
    case Kind::LanguageFolder:
        return LanguageFolder(launcher);
    case Kind::StringTable:
        return StringTableFile(launcher, QStringLiteral("Benchlight"), argument);
    case Kind::HelpFile:
        return HelpFile(launcher, QStringLiteral("Benchlight"), argument);
    case Kind::Updater:
        return Updater(launcher);
    case Kind::News:
        return NewsFile(launcher);
    case Kind::StylesFolder:
        return StylesFolder(launcher);
    case Kind::StyleFile:
        return StyleFile(styles);
    case Kind::StyleLibrary:
        return StyleLibrary(styles, argument);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// Every file of the collection is found whatever the case of its folder and file names.
class TestCollectionFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsEveryKindOfFileWithoutRegardToCase_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("found");

        QTest::newRow("tool, exact") << Kind::Tool << "qtv" << QStringList{"Benchlight/qtv/qtv.exe"}
                                     << "Benchlight/qtv/qtv.exe";
        QTest::newRow("tool, upper case")
            << Kind::Tool << "qtv" << QStringList{"Benchlight/QTV/QTV.EXE"}
            << "Benchlight/QTV/QTV.EXE";
        QTest::newRow("tool, folder case only")
            << Kind::Tool << "Hostevar-Pelvaro"
            << QStringList{"Benchlight/hostevar-pelvaro/Hostevar-Pelvaro.exe"}
            << "Benchlight/hostevar-pelvaro/Hostevar-Pelvaro.exe";
        QTest::newRow("tool, missing")
            << Kind::Tool << "Zv" << QStringList{"Benchlight/Zv/x.exe"} << "Benchlight/Zv/Zv.exe";
        QTest::newRow("application icon")
            << Kind::Icon << "" << QStringList{"Benchlight/Benchlight.ICO"}
            << "Benchlight/Benchlight.ICO";
        QTest::newRow("application icon, missing")
            << Kind::Icon << "" << QStringList{} << "Benchlight/benchlight.ico";
        QTest::newRow("standards help file")
            << Kind::StandardsHelp << "" << QStringList{"Benchlight/NORME/trevalda.CHM"}
            << "Benchlight/NORME/trevalda.CHM";
        QTest::newRow("language folder")
            << Kind::LanguageFolder << "" << QStringList{"Benchlight/LANGUAGE/Benchlight_IT.csv"}
            << "Benchlight/LANGUAGE";
        QTest::newRow("string table")
            << Kind::StringTable << "EN" << QStringList{"Benchlight/language/BENCHLIGHT_en.CSV"}
            << "Benchlight/language/BENCHLIGHT_en.CSV";
        QTest::newRow("help file")
            << Kind::HelpFile << "en" << QStringList{"Benchlight/HELP/Benchlight_EN.chm"}
            << "Benchlight/HELP/Benchlight_EN.chm";
        QTest::newRow("updater") << Kind::Updater << "" << QStringList{"Benchlight/UPD.EXE"}
                                 << "Benchlight/UPD.EXE";
        QTest::newRow("updater, exact name wins")
            << Kind::Updater << "" << QStringList{"Benchlight/UPD.EXE", "Benchlight/upd.exe"}
            << "Benchlight/upd.exe";
        QTest::newRow("updater, first match in name order")
            << Kind::Updater << "" << QStringList{"Benchlight/Upd.exe", "Benchlight/UPD.EXE"}
            << "Benchlight/UPD.EXE";
        QTest::newRow("news") << Kind::News << "" << QStringList{"Benchlight/NEWS.TXT"}
                              << "Benchlight/NEWS.TXT";
        QTest::newRow("news, missing")
            << Kind::News << "" << QStringList{} << "Benchlight/news.txt";
        QTest::newRow("styles folder")
            << Kind::StylesFolder << "" << QStringList{"STYLES18/Style.txt"} << "STYLES18/";
        QTest::newRow("styles folder, missing")
            << Kind::StylesFolder << "" << QStringList{} << "Styles18/";
        QTest::newRow("style file")
            << Kind::StyleFile << "" << QStringList{"Styles18/STYLE.TXT"} << "Styles18/STYLE.TXT";
        QTest::newRow("style library")
            << Kind::StyleLibrary << "Office2013.dll" << QStringList{"Styles18/office2013.DLL"}
            << "Styles18/office2013.DLL";
    }
    void findsEveryKindOfFileWithoutRegardToCase() {
        QFETCH(Kind, kind);
        QFETCH(QString, argument);
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir parent;
        QVERIFY(QDir().mkpath(parent.path() + QStringLiteral("/Benchlight")));
        for (const QString& name : present) {
            const QString path = parent.path() + QLatin1Char('/') + name;
            QVERIFY(QDir().mkpath(path.section(QLatin1Char('/'), 0, -2)));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(Find(kind, parent.path(), argument), parent.path() + QLatin1Char('/') + found);
    }
};

QTEST_MAIN(TestCollectionFiles)
#include "tst_collectionfiles.moc"
