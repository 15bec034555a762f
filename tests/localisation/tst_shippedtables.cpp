#include "core/ModulePUB.h"
#include "localisation/Module_Language.h"

#include "TestServices.h"

#include <QFile>
#include <QMap>
#include <QStringDecoder>
#include <QTest>
#include <QUrl>

// The string tables that ship with the launcher: every text the program looks up is there, in
// every language, and each file reads as the loader expects.
namespace {

const QString LanguageFolder = QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data/Language/");
const QStringList Languages{"IT", "EN", "ES", "RO"};

// Ribbon captions of the seventeen tools (also the tile labels and tree nodes).
const QList<qint32> ToolCaptions{1400, 1412, 1401, 1403, 1407, 1408, 1405, 1411, 1402,
                                 1404, 1409, 1410, 1416, 1423, 1413, 1420, 1426};
// Tool descriptions: ribbon tooltips, side panel and information text on a hovered tile.
const QList<qint32> ToolDescriptions{1040, 1170, 1070, 1080, 1140, 1150, 1405, 1220, 1200,
                                     1120, 1422, 1210, 1383, 1424, 1421, 1425, 1427};
// Ribbon group captions and the board's section titles.
const QList<qint32> Groups{1419, 1417, 1418, 1415, 1414, 1436};
// HELP menu items, tray menu exit and the balloon after a tool start.
const QList<qint32> Menus{1000, 1020, 1380, 1030, 1370};
// Side panel: description, web-application link and its address, news box texts, site link.
const QList<qint32> SidePanel{1428, 1429, 1430, 1432, 1433, 1434, 1435};
// Texts that are web addresses the launcher opens or downloads from.
const QList<qint32> Addresses{1430, 1433, 1435};

struct Line {
    QString fields[4];
    int fieldCount = 0;
};

QByteArray readFile(const QString& code) {
    QFile file(LanguageFolder + QStringLiteral("Benchlight_") + code + QStringLiteral(".csv"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The file split at CR LF, the way the launcher reads it.
QList<Line> readLines(const QByteArray& bytes) {
    QList<Line> lines;
    const QString text = QString::fromUtf8(bytes);
    QStringList rows = text.split(QStringLiteral("\r\n"));
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (const QString& row : rows) {
        const QStringList parts = row.split(QLatin1Char(';'));
        Line line;
        line.fieldCount = int(parts.size());
        for (int i = 0; i < 4 && i < parts.size(); ++i)
            line.fields[i] = parts[i];
        lines.append(line);
    }
    return lines;
}

} // namespace

class TestShippedTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodingAndLineEnds_data() { languages(); }
    void encodingAndLineEnds() {
        QFETCH(QString, code);
        const QByteArray bytes = readFile(code);
        QVERIFY2(!bytes.isEmpty(), "the language's own file is missing or empty");
        QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "a byte-order mark hides the first id");
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "not valid UTF-8");
        QVERIFY2(bytes.endsWith("\r\n"), "the last line has no CR LF");
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n')
                QVERIFY2(i > 0 && bytes[i - 1] == '\r',
                         qPrintable(QStringLiteral("lone LF at %1").arg(i)));
            if (bytes[i] == '\r')
                QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n',
                         qPrintable(QStringLiteral("lone CR at %1").arg(i)));
        }
        QVERIFY(!decoded.isEmpty());
    }

    void everyLineIsAnEntry_data() { languages(); }
    void everyLineIsAnEntry() {
        QFETCH(QString, code);
        const QList<Line> lines = readLines(readFile(code));
        QVERIFY(!lines.isEmpty());
        QSet<qint32> seen;
        for (const Line& line : lines) {
            const QString where = line.fields[0];
            // Exactly four fields: a ";" inside a text would cut it short.
            QVERIFY2(line.fieldCount == 4, qPrintable(where));
            bool ok = false;
            const qint32 id = line.fields[0].trimmed().toInt(&ok);
            QVERIFY2(ok && id > 0, qPrintable(QStringLiteral("unreadable id: ") + where));
            QVERIFY2(!seen.contains(id), qPrintable(QStringLiteral("id twice: ") + where));
            seen.insert(id);
        }
    }

    // 100 in the second field of the first line would show every text with its id in front.
    void idDisplayModeIsOff_data() { languages(); }
    void idDisplayModeIsOff() {
        QFETCH(QString, code);
        const QList<Line> lines = readLines(readFile(code));
        QVERIFY(!lines.isEmpty());
        bool plainNumber = false;
        const int switchField = lines.first().fields[1].trimmed().toInt(&plainNumber);
        QVERIFY2(plainNumber, "the second field of the first line must be a plain number");
        QVERIFY(switchField != 100);
    }

    void requiredTexts_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint32>("id");
        const QList<QList<qint32>> uses{ToolCaptions, ToolDescriptions, Groups, Menus, SidePanel};
        for (const QString& code : Languages)
            for (const auto& ids : uses)
                for (const qint32 id : ids)
                    QTest::addRow("%s %d", qPrintable(code), id) << code << id;
    }
    void requiredTexts() {
        QFETCH(QString, code);
        QFETCH(qint32, id);
        const QMap<qint32, QString> table = texts(code);
        QVERIFY2(table.contains(id), "missing");
        QVERIFY2(!table.value(id).trimmed().isEmpty(), "empty");
    }

    void addressesAreSafe_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint32>("id");
        for (const QString& code : Languages)
            for (const qint32 id : Addresses)
                QTest::addRow("%s %d", qPrintable(code), id) << code << id;
    }
    void addressesAreSafe() {
        QFETCH(QString, code);
        QFETCH(qint32, id);
        const QUrl url(texts(code).value(id).trimmed(), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("https"));
        QVERIFY2(url.host().endsWith(QLatin1String(".example")), "only the reserved domain");
    }

    // The information text shows a description whole only up to 140 characters.
    void descriptionsFitTheInformationText_data() { languages(); }
    void descriptionsFitTheInformationText() {
        QFETCH(QString, code);
        const QMap<qint32, QString> table = texts(code);
        for (const qint32 id : ToolDescriptions)
            QVERIFY2(table.value(id).trimmed().size() <= 140, qPrintable(QString::number(id)));
    }

    // The launcher's own loader reads each file whole: one entry per line, every id usable,
    // id-display mode off and every required text found.
    void loaderReadsEveryText_data() { languages(); }
    void loaderReadsEveryText() {
        QFETCH(QString, code);
        TestServices ts;
        ts.services.launcherFolder = QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data");
        ts.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                          QStringLiteral("Path"),
                          ts.services.launcherFolder + QStringLiteral("/Benchlight.exe"));

        QVERIFY(Module_Language::LoadLanguage(ts.services, code));
        QCOMPARE(ts.endProgramCalls, 0);
        QVERIFY(ts.messages.shown.isEmpty());
        QVERIFY(!Module_Language::ShowTextIds());
        QCOMPARE(Module_Language::StringCount(), int(readLines(readFile(code)).size()));
        for (const auto& entry : Module_Language::StringTable())
            QVERIFY2(entry.TextId > 0, qPrintable(entry.Text));
        // Read as UTF-8, the texts come back exactly as written, blanks at the ends apart.
        const QMap<qint32, QString> table = texts(code);
        const QString missing = QStringLiteral("\x01missing");
        const QList<QList<qint32>> uses{ToolCaptions, ToolDescriptions, Groups, Menus, SidePanel};
        for (const auto& ids : uses) {
            for (const qint32 id : ids) {
                const QString text = Module_Language::GetText(id, missing);
                QVERIFY2(text != missing && !text.isEmpty(), qPrintable(QString::number(id)));
                QCOMPARE(text, table.value(id).trimmed());
            }
        }
    }

    // Italian is the fallback: no other language may know an id that Italian lacks.
    void italianHoldsEveryId() {
        const QMap<qint32, QString> italian = texts(QStringLiteral("IT"));
        for (const QString& code : Languages)
            for (const qint32 id : texts(code).keys())
                QVERIFY2(italian.contains(id), qPrintable(code + QString::number(id)));
    }

private:
    static void languages() {
        QTest::addColumn<QString>("code");
        for (const QString& code : Languages)
            QTest::newRow(qPrintable(code)) << code;
    }
    static QMap<qint32, QString> texts(const QString& code) {
        QMap<qint32, QString> table;
        for (const Line& line : readLines(readFile(code))) {
            const qint32 id = line.fields[0].trimmed().toInt();
            if (!table.contains(id))
                table.insert(id, line.fields[3]);
        }
        return table;
    }
};

QTEST_MAIN(TestShippedTables)
#include "tst_shippedtables.moc"
