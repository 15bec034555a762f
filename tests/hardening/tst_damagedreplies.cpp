#include "about/ProgramRecord.h"
#include "about/SoapReply.h"
#include "updates/UpdateManifest.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

const QByteArray Envelope =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
    "<GetDatiProgrammiResponse><GetDatiProgrammiResult>%1</GetDatiProgrammiResult>"
    "</GetDatiProgrammiResponse></soap:Body></soap:Envelope>";

const QByteArray Program =
    "<Programma><ID>26</ID><V1_Major>2027</V1_Major><V2_Minor>1</V2_Minor><V3_Build>0</V3_Build>"
    "<V4_Revision>3</V4_Revision><URL>https://www.karnelo.example/p.exe</URL></Programma>";

QByteArray reply(const QByteArray& result) {
    QByteArray r = Envelope;
    return r.replace("%1", result);
}

QByteArray nested(int depth, const QByteArray& inner) {
    return QByteArray("<a>").repeated(depth) + inner + QByteArray("</a>").repeated(depth);
}

} // namespace

// The program-data service's reply and the update manifest damaged: each is refused as a whole
// (no result, no programs, no manifest) without a crash, in time, and no entity is expanded.
class TestDamagedReplies : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void soapReply_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("located"); // the result is found
        QTest::addColumn<int>("programs");
        QTest::newRow("sound") << reply(Program) << true << 1;
        QTest::newRow("empty") << QByteArray() << false << 0;
        QTest::newRow("truncated") << reply(Program).left(200) << false << 0;
        QTest::newRow("binary") << QByteArray(4096, '\x9c') << false << 0;
        QTest::newRow("NUL bytes")
            << reply(Program).replace("<ID>", QByteArray("<I\0D>", 5)) << false << 0;
        QTest::newRow("invalid UTF-8 in a text")
            << reply(Program).replace("2027", "\xc3\x28") << true << 0;
        QTest::newRow("100000 levels deep") << reply(nested(100000, Program)) << true << 0;
        QTest::newRow("100000 levels deep, unclosed")
            << reply(QByteArray("<a>").repeated(100000)) << false << 0;
        QTest::newRow("fault 100000 levels deep")
            << "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
               "<soap:Fault><faultstring>" +
                   nested(100000, "deep") +
                   "</faultstring></soap:Fault></soap:Body></soap:Envelope>"
            << false << 0;
        QTest::newRow("10 MB in one text")
            << reply(QByteArray(Program).replace(
                   "Programma><ID>",
                   "Programma><Nome>" + QByteArray(10 * 1024 * 1024, 'n') + "</Nome><ID>"))
            << true << 1;
        QTest::newRow("entity expansion")
            << "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">"
               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;"
               "&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;"
               "&d;&d;&d;&d;&d;&d;\">]>" +
                   reply("&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;").mid(38)
            << false << 0;
        QTest::newRow("external entity")
            << "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>" +
                   reply("&x;").mid(38)
            << false << 0;
        QTest::newRow("entity in the records")
            << reply("<!DOCTYPE d [<!ENTITY x \"26\">]>" +
                     QByteArray(Program).replace("<ID>26<", "<ID>&x;<"))
            << true << 0;
        QTest::newRow("entity in the records after a prefixed name")
            << reply("<a:b xmlns:a=\"urn:x\"/><!DOCTYPE d [<!ENTITY x \"26\">]>" +
                     QByteArray(Program).replace("<ID>26<", "<ID>&x;<"))
            << true << 0;
    }
    void soapReply() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, located);
        QFETCH(int, programs);
        QElapsedTimer clock;
        clock.start();
        const ProgramData::SoapReply found =
            ProgramData::LocateDatiProgrammiResult(QString::fromUtf8(bytes));
        QCOMPARE(found.kind == ProgramData::SoapReply::Kind::Result, located);
        const QList<ProgramRecord> records = ProgramData::ReadProgramRecords(
            QStringLiteral("<document>") + found.text + QStringLiteral("</document>"));
        QCOMPARE(records.size(), programs);
        for (const ProgramRecord& r : records)
            QVERIFY(!r.Nome.contains(QLatin1String("root:")));
        QVERIFY(!found.text.contains(QLatin1String("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")));
        QVERIFY2(clock.elapsed() < 10000, "reading the reply took too long");
    }

    void updateManifest_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray sound =
            R"({"version":"2027.1.0.3","package":"https://www.karnelo.example/p.exe"})";
        QTest::newRow("sound") << sound << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("truncated") << sound.left(sound.size() - 1) << false;
        QTest::newRow("binary") << QByteArray(4096, '\xfe') << false;
        QTest::newRow("NUL bytes") << QByteArray(sound).insert(1, '\0') << false;
        QTest::newRow("invalid UTF-8 in the version")
            << QByteArray(sound).replace("2027", "\xc3\x28") << false;
        QTest::newRow("100000 levels deep")
            << QByteArray(sound).replace("}", ",\"x\":" + QByteArray("[").repeated(100000) +
                                                  QByteArray("]").repeated(100000) + "}")
            << false;
        QTest::newRow("notes of 10 MB")
            << QByteArray(sound).replace("}", ",\"notes\":{\"EN\":\"" +
                                                  QByteArray(10 * 1024 * 1024, 'n') + "\"}}")
            << true;
    }
    void updateManifest() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(ParseUpdateManifest(bytes).has_value(), accepted);
        QVERIFY2(clock.elapsed() < 10000, "reading the manifest took too long");
    }
};

QTEST_MAIN(TestDamagedReplies)
#include "tst_damagedreplies.moc"
