#include "about/ProgramRecord.h"
#include "about/SoapEnvelope.h"
#include "about/SoapReply.h"
#include "about/UpdateDecision.h"
#include "about/VersionNumbers.h"
#include "core/FourPartVersion.h"

#include <QTest>

using core::FourPartVersion;
using ProgramData::SoapReply;

namespace {

ProgramRecord program(qint16 id, quint32 v1, quint32 v2, quint32 v3, quint32 v4,
                      const QString& url = {}, const QString& full = {}) {
    ProgramRecord r;
    r.ID = id;
    r.V1_Major = v1;
    r.V2_Minor = v2;
    r.V3_Build = v3;
    r.V4_Revision = v4;
    r.URL = url;
    r.URLFullDownload = full;
    return r;
}

// A program element with the given ID and version and nothing else.
QString element(const QString& id, const QString& v1, const QString& v2, const QString& v3,
                const QString& v4, const QString& more = {}) {
    return QStringLiteral("<Programma><ID>%1</ID><V1_Major>%2</V1_Major><V2_Minor>%3</V2_Minor>"
                          "<V3_Build>%4</V3_Build><V4_Revision>%5</V4_Revision>%6</Programma>")
        .arg(id, v1, v2, v3, v4, more);
}

const QString EnvelopeStart =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                   "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                   " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body>"
                   "<GetDatiProgrammiResponse xmlns=\"https://www.karnelo.example/\">");
const QString EnvelopeEnd =
    QStringLiteral("</GetDatiProgrammiResponse></soap:Body></soap:Envelope>");

} // namespace

Q_DECLARE_METATYPE(SoapReply::Kind)
Q_DECLARE_METATYPE(FourPartVersion)

class TestProgramData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void envelope() {
        QCOMPARE(
            ProgramData::GetDatiProgrammiEnvelope(QStringLiteral("https://www.karnelo.example/")),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                           "<GetDatiProgrammi xmlns=\"https://www.karnelo.example/\" />"
                           "</soap:Body></soap:Envelope>"));
        QCOMPARE(
            ProgramData::GetDatiProgrammiAction(QStringLiteral("https://www.karnelo.example/")),
            QStringLiteral("https://www.karnelo.example/GetDatiProgrammi"));
    }

    void envelopeKeepsAQuotingNamespaceInsideItsAttribute() {
        QCOMPARE(
            ProgramData::GetDatiProgrammiEnvelope(QStringLiteral("urn:a\"b&<c>/")),
            QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                           "<GetDatiProgrammi xmlns=\"urn:a&quot;b&amp;&lt;c&gt;/\" />"
                           "</soap:Body></soap:Envelope>"));
    }

    void locateResult_data() {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<SoapReply::Kind>("kind");
        QTest::addColumn<QString>("text");
        const QString records = QStringLiteral("<Programma><ID>26</ID></Programma>");
        QTest::newRow("normal") << EnvelopeStart + "<GetDatiProgrammiResult>" + records +
                                       "</GetDatiProgrammiResult>" + EnvelopeEnd
                                << SoapReply::Kind::Result << records;
        QTest::newRow("empty") << EnvelopeStart +
                                      "<GetDatiProgrammiResult></GetDatiProgrammiResult>" +
                                      EnvelopeEnd
                               << SoapReply::Kind::Result << QString();
        QTest::newRow("self-closing") << EnvelopeStart + "<GetDatiProgrammiResult />" + EnvelopeEnd
                                      << SoapReply::Kind::Result << QString();
        QTest::newRow("attributes")
            << EnvelopeStart + "<GetDatiProgrammiResult xsi:type=\"x\" count='1'>" + records +
                   "</GetDatiProgrammiResult >" + EnvelopeEnd
            << SoapReply::Kind::Result << records;
        QTest::newRow("prefixed") << EnvelopeStart +
                                         "<k:GetDatiProgrammiResult xmlns:k=\"urn:k\">" + records +
                                         "</k:GetDatiProgrammiResult>" + EnvelopeEnd
                                  << SoapReply::Kind::Result << records;
        const QString padding(40000, QLatin1Char('x'));
        const QString longRecords = "<Programma><Nome>" + padding + "</Nome></Programma>";
        QTest::newRow("beyond 32767 characters")
            << EnvelopeStart + "<!--" + padding + "--><GetDatiProgrammiResult>" + longRecords +
                   "</GetDatiProgrammiResult>" + EnvelopeEnd
            << SoapReply::Kind::Result << longRecords;
        const QString wide = QString::fromUtf8("<Nome>\xF0\x9F\x98\x80 &amp; \xC3\xA8</Nome>");
        QTest::newRow("characters beyond 16 bits before and inside")
            << EnvelopeStart + QString::fromUtf8("<!-- \xF0\x9F\x98\x80 -->") +
                   "<GetDatiProgrammiResult>" + wide + "</GetDatiProgrammiResult>" + EnvelopeEnd
            << SoapReply::Kind::Result << wide;
        QTest::newRow("first of two") << EnvelopeStart +
                                             "<GetDatiProgrammiResult>a</GetDatiProgrammiResult>"
                                             "<GetDatiProgrammiResult>b</GetDatiProgrammiResult>" +
                                             EnvelopeEnd
                                      << SoapReply::Kind::Result << QStringLiteral("a");
        QTest::newRow("fault")
            << QStringLiteral("<?xml version=\"1.0\"?><soap:Envelope "
                              "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                              "<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Server "
                              "was unable to process request.</faultstring><detail/></soap:Fault>"
                              "</soap:Body></soap:Envelope>")
            << SoapReply::Kind::Fault
            << QStringLiteral("soap:Server - Server was unable to process request.");
        QTest::newRow("fault element outside the envelope namespace")
            << EnvelopeStart + "<Fault><faultstring>no</faultstring></Fault>" + EnvelopeEnd
            << SoapReply::Kind::Missing << QString();
        QTest::newRow("no result")
            << EnvelopeStart + EnvelopeEnd << SoapReply::Kind::Missing << QString();
        QTest::newRow("cut short") << EnvelopeStart + "<GetDatiProgrammiResult>" + records +
                                          "</GetDatiProgrammiResult></GetDatiProgr"
                                   << SoapReply::Kind::Missing << QString();
        QTest::newRow("error page")
            << QStringLiteral("<html><body>GetDatiProgrammiResult></GetDatiProgrammiResult<br>")
            << SoapReply::Kind::Missing << QString();
        QTest::newRow("empty reply") << QString() << SoapReply::Kind::Missing << QString();
        QTest::newRow("document type declaration")
            << QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e \"x\">]>"
                              "<r><GetDatiProgrammiResult>&e;</GetDatiProgrammiResult></r>")
            << SoapReply::Kind::Missing << QString();
    }
    void locateResult() {
        QFETCH(QString, reply);
        QFETCH(SoapReply::Kind, kind);
        QFETCH(QString, text);
        const SoapReply found = ProgramData::LocateDatiProgrammiResult(reply);
        QCOMPARE(found.kind, kind);
        QCOMPARE(found.text, text);
    }

    void readRecords_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QList<ProgramRecord>>("expected");
        ProgramRecord full =
            program(26, 2018, 12, 0, 731, "https://h.example/p.exe", "https://h.example/full.exe");
        full.Nome = QStringLiteral("Benchlight");
        full.DataAgg = QStringLiteral("12/03/2019");
        QTest::newRow("two programs")
            << "<document><Programma><ID>26</ID><Nome>Benchlight</Nome><DataAgg>12/03/2019</"
               "DataAgg>"
               "<V1_Major>2018</V1_Major><V2_Minor>12</V2_Minor><V3_Build>0</V3_Build>"
               "<V4_Revision>731</V4_Revision><URL>https://h.example/p.exe</URL>"
               "<URLFullDownload>https://h.example/full.exe</URLFullDownload></Programma>\n  " +
                   element("7", "1", "2", "3", "4") + "</document>"
            << QList<ProgramRecord>{full, program(7, 1, 2, 3, 4)};
        QTest::newRow("field names differing in case are ignored")
            << "<document>" +
                   element("1", "2", "3", "4", "5", "<V1_MAJOR>9</V1_MAJOR><url>u</url>") +
                   "<Programma><ID>2</ID><v1_Major>9</v1_Major><V2_Minor>1</V2_Minor>"
                   "<V3_Build>1</V3_Build><V4_Revision>1</V4_Revision></Programma></document>"
            << QList<ProgramRecord>{program(1, 2, 3, 4, 5)};
        QTest::newRow("prefixed field is no field")
            << "<document>" +
                   element("1", "2", "3", "4", "5", "<a:URL xmlns:a=\"urn:a\">u</a:URL>") +
                   "<Programma><ID>2</ID><k:V1_Major>9</k:V1_Major><V2_Minor>1</V2_Minor>"
                   "<V3_Build>1</V3_Build><V4_Revision>1</V4_Revision></Programma></document>"
            << QList<ProgramRecord>{program(1, 2, 3, 4, 5)};
        QTest::newRow("duplicate field, bad second value")
            << "<document>" + element("1", "2", "3", "4", "5", "<V4_Revision>x</V4_Revision>") +
                   element("3", "1", "1", "1", "1") + "</document>"
            << QList<ProgramRecord>{program(3, 1, 1, 1, 1)};
        QTest::newRow("duplicate field, the later one counts")
            << "<document>" +
                   element("1", "2", "3", "4", "5",
                           "<URL>a</URL><V1_Major>6</V1_Major><URL>b</URL>") +
                   "</document>"
            << QList<ProgramRecord>{program(1, 6, 3, 4, 5, "b")};
        QTest::newRow("escaped ampersand in an address")
            << "<document>" +
                   element("1", "2", "3", "4", "5",
                           "<URL>https://h.example/get?a=1&amp;b=2</URL>") +
                   "</document>"
            << QList<ProgramRecord>{program(1, 2, 3, 4, 5, "https://h.example/get?a=1&b=2")};
        QTest::newRow("text at the root")
            << "<document>stray" + element("1", "2", "3", "4", "5") + "more<!-- c --></document>"
            << QList<ProgramRecord>{program(1, 2, 3, 4, 5)};
        QTest::newRow("escaped records are only text")
            << QStringLiteral(
                   "<document>&lt;Programma&gt;&lt;ID&gt;1&lt;/ID&gt;&lt;/Programma&gt;</document>")
            << QList<ProgramRecord>{};
        QTest::newRow("ill-formed")
            << "<document>" + element("1", "2", "3", "4", "5") + "<Programma>"
            << QList<ProgramRecord>{};
        QTest::newRow("empty text") << QString() << QList<ProgramRecord>{};
        QTest::newRow("no programs")
            << QStringLiteral("<document></document>") << QList<ProgramRecord>{};
        QTest::newRow("numbers beyond 16 bits and blanks around them")
            << "<document>" + element(" -5\n", "70000", "\n 4294967295 ", "0", "1") + "</document>"
            << QList<ProgramRecord>{program(-5, 70000, 4294967295u, 0, 1)};
        QTest::newRow("unreadable numbers leave the program out")
            << "<document>" + element("1", "-1", "0", "0", "0") +
                   element("2", "4294967296", "0", "0", "0") + element("3", "1.5", "0", "0", "0") +
                   element("40000", "1", "0", "0", "0") + element("x", "1", "0", "0", "0") +
                   element("4", "+1", "0", "0", "0") + element("5", "", "0", "0", "0") +
                   "</document>"
            << QList<ProgramRecord>{};
        QTest::newRow("missing version number leaves the program out")
            << QStringLiteral("<document><Programma><ID>1</ID><V1_Major>1</V1_Major><V2_Minor>1"
                              "</V2_Minor><V3_Build>1</V3_Build></Programma></document>")
            << QList<ProgramRecord>{};
    }
    void readRecords() {
        QFETCH(QString, document);
        QFETCH(QList<ProgramRecord>, expected);
        QCOMPARE(ProgramData::ReadProgramRecords(document), expected);
    }

    void readVersion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<FourPartVersion>("version");
        QTest::newRow("plain") << "2018.12.0.731" << true << FourPartVersion{{2018, 12, 0, 731}};
        QTest::newRow("fifth part ignored") << "1.2.3.4.x" << true << FourPartVersion{{1, 2, 3, 4}};
        QTest::newRow("beyond 16 bits")
            << "70000.0.0.1" << true << FourPartVersion{{70000, 0, 0, 1}};
        QTest::newRow("three parts") << "1.2.3" << false << FourPartVersion{};
        QTest::newRow("empty") << "" << false << FourPartVersion{};
        QTest::newRow("letters") << "1.2.x.4" << false << FourPartVersion{};
        QTest::newRow("negative") << "1.2.3.-4" << false << FourPartVersion{};
        QTest::newRow("beyond 32 bits") << "4294967296.0.0.0" << false << FourPartVersion{};
        QTest::newRow("empty part") << "1..3.4" << false << FourPartVersion{};
    }
    void readVersion() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(FourPartVersion, version);
        const auto read = FourPartVersion::readFirstFour(text);
        QCOMPARE(read.has_value(), valid);
        if (valid)
            QCOMPARE(*read, version);
    }

    void decide_data() {
        QTest::addColumn<QList<ProgramRecord>>("programs");
        QTest::addColumn<FourPartVersion>("current");
        QTest::addColumn<bool>("newer");
        QTest::addColumn<QString>("newVersion");
        QTest::addColumn<QString>("url");
        const QString rev = QStringLiteral("https://h.example/rev.exe");
        const QString fullUrl = QStringLiteral("https://h.example/full.exe");
        const FourPartVersion current{2018, 12, 0, 731};
        QTest::newRow("equal") << QList<ProgramRecord>{program(26, 2018, 12, 0, 731, rev, fullUrl)}
                               << current << false << QString() << QString();
        QTest::newRow("revision only newer")
            << QList<ProgramRecord>{program(26, 2018, 12, 0, 732, rev, fullUrl)} << current << true
            << "2018.12.0.732" << rev;
        QTest::newRow("build newer, revision smaller")
            << QList<ProgramRecord>{program(26, 2018, 12, 1, 5, rev, fullUrl)} << current << true
            << "2018.12.1.5" << fullUrl;
        QTest::newRow("major newer")
            << QList<ProgramRecord>{program(26, 2019, 0, 0, 0, rev, fullUrl)} << current << true
            << "2019.0.0.0" << fullUrl;
        QTest::newRow("older major, newer minor")
            << QList<ProgramRecord>{program(26, 2017, 13, 0, 731, rev, fullUrl)} << current << false
            << QString() << QString();
        QTest::newRow("older revision")
            << QList<ProgramRecord>{program(26, 2018, 12, 0, 730, rev, fullUrl)} << current << false
            << QString() << QString();
        QTest::newRow("duplicate id, the first counts")
            << QList<ProgramRecord>{program(3, 9999, 0, 0, 0, rev, fullUrl),
                                    program(26, 2018, 12, 0, 731, rev, fullUrl),
                                    program(26, 2020, 0, 0, 0, rev, fullUrl)}
            << current << false << QString() << QString();
        QTest::newRow("newer, chosen address empty")
            << QList<ProgramRecord>{program(26, 2018, 12, 0, 800, QString(), fullUrl)} << current
            << true << "2018.12.0.800" << QString();
        QTest::newRow("no program with the id")
            << QList<ProgramRecord>{program(25, 2020, 0, 0, 0, rev, fullUrl)} << current << false
            << QString() << QString();
        QTest::newRow("no programs")
            << QList<ProgramRecord>{} << current << false << QString() << QString();
        QTest::newRow("compared unsigned beyond 16 bits")
            << QList<ProgramRecord>{program(26, 40000, 0, 0, 0, rev, fullUrl)}
            << FourPartVersion{{32767, 0, 0, 0}} << true << "40000.0.0.0" << fullUrl;
    }
    void decide() {
        QFETCH(QList<ProgramRecord>, programs);
        QFETCH(FourPartVersion, current);
        QFETCH(bool, newer);
        QFETCH(QString, newVersion);
        QFETCH(QString, url);
        const auto decision = ProgramData::DecideUpdate(programs, 26, current);
        QCOMPARE(decision.newer, newer);
        QCOMPARE(decision.newVersion, newVersion);
        QCOMPARE(decision.downloadUrl, url);
    }

    void programIdIsSigned() {
        const QList<ProgramRecord> programs{program(-3, 2, 0, 0, 0, {}, "u")};
        QVERIFY(ProgramData::DecideUpdate(programs, -3, {1, 0, 0, 0}).newer);
        QVERIFY(!ProgramData::DecideUpdate(programs, 3, {1, 0, 0, 0}).newer);
    }
};

QTEST_MAIN(TestProgramData)
#include "tst_programdata.moc"
