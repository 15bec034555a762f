/*
 * Checks how a Windows code page is chosen, from a language code or from a Windows locale number,
 * and how bytes are then turned into text with it. The functions ending in _data supply rows to
 * the test of the same name. A language that is not recognised falls back to 1252, and so does a
 * code page without a decoder. The last test covers text of mixed encoding, where the choice is
 * made line by line.
 */
#include "platform/CodePages.h"
#include "platform/TextDecoding.h"

#include <QTest>

// Which Windows code page a language's files were written in, and reading bytes in it.
class TestCodePages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageCodeGivesItsCodePage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("codePage");
        QTest::newRow("Italian") << "IT" << 1252;
        QTest::newRow("English") << "EN" << 1252;
        QTest::newRow("Spanish") << "ES" << 1252;
        QTest::newRow("Romanian") << "RO" << 1250;
        // Blanks around the code and its letter case are ignored.
        QTest::newRow("Romanian, lower case and blanks") << " ro " << 1250;
        QTest::newRow("Polish") << "PL" << 1250;
        QTest::newRow("Czech as a country") << "CZ" << 1250;
        QTest::newRow("Russian") << "RU" << 1251;
        QTest::newRow("Bulgarian") << "BG" << 1251;
        QTest::newRow("Greek") << "EL" << 1253;
        QTest::newRow("Turkish") << "TR" << 1254;
        QTest::newRow("Hebrew") << "HE" << 1255;
        QTest::newRow("Arabic") << "AR" << 1256;
        QTest::newRow("Lithuanian") << "LT" << 1257;
        QTest::newRow("Vietnamese") << "VI" << 1258;
        QTest::newRow("Thai") << "TH" << 874;
        QTest::newRow("Japanese") << "JA" << 932;
        QTest::newRow("Chinese") << "ZH" << 936;
        QTest::newRow("Korean") << "KO" << 949;
        QTest::newRow("unknown") << "XX" << 1252;
        QTest::newRow("empty") << "" << 1252;
    }
    void languageCodeGivesItsCodePage() {
        QFETCH(QString, code);
        QFETCH(int, codePage);
        QCOMPARE(platform::codePageOfLanguageCode(code), codePage);
    }

    // The low ten bits of a locale number give the language and the bits above them the variant.
    // Some languages need both, so the rows include several variants of the same language.
    void lcidGivesItsCodePage_data() {
        QTest::addColumn<quint32>("lcid");
        QTest::addColumn<int>("codePage");
        QTest::newRow("English (US)") << 0x0409u << 1252;
        QTest::newRow("Italian") << 0x0410u << 1252;
        QTest::newRow("Romanian") << 0x0418u << 1250;
        QTest::newRow("Czech") << 0x0405u << 1250;
        QTest::newRow("Russian") << 0x0419u << 1251;
        QTest::newRow("Ukrainian") << 0x0422u << 1251;
        QTest::newRow("Greek") << 0x0408u << 1253;
        QTest::newRow("Turkish") << 0x041Fu << 1254;
        QTest::newRow("Hebrew") << 0x040Du << 1255;
        QTest::newRow("Arabic (Saudi Arabia)") << 0x0401u << 1256;
        QTest::newRow("Estonian") << 0x0425u << 1257;
        QTest::newRow("Vietnamese") << 0x042Au << 1258;
        QTest::newRow("Thai") << 0x041Eu << 874;
        QTest::newRow("Japanese") << 0x0411u << 932;
        // The four Chinese rows share the language value 0x04. The variant decides between 936 for
        // simplified and 950 for traditional characters.
        QTest::newRow("Chinese (PRC)") << 0x0804u << 936;
        QTest::newRow("Chinese (Taiwan)") << 0x0404u << 950;
        QTest::newRow("Chinese (Hong Kong)") << 0x0C04u << 950;
        QTest::newRow("Chinese (Singapore)") << 0x1004u << 936;
        QTest::newRow("Korean") << 0x0412u << 949;
        // Croatian and both Serbian rows share the language value 0x1A, so the script is told by
        // the variant alone: 0x081A is Latin and 0x0C1A Cyrillic.
        QTest::newRow("Croatian") << 0x041Au << 1250;
        QTest::newRow("Serbian (Latin)") << 0x081Au << 1250;
        QTest::newRow("Serbian (Cyrillic)") << 0x0C1Au << 1251;
        // The sort id lies above the low 16 bits. Without it, 0x00010419 is 0x0419, Russian.
        QTest::newRow("with a sort id") << 0x00010419u << 1251;
        QTest::newRow("unknown language") << 0x047Fu << 1252;
        QTest::newRow("none") << 0u << 1252;
    }
    void lcidGivesItsCodePage() {
        QFETCH(quint32, lcid);
        QFETCH(int, codePage);
        QCOMPARE(platform::codePageOfLcid(lcid), codePage);
    }

    void decodesInTheCodePage_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        // The bytes 0x80, 0x93, 0x94 and 0x96 are control characters in Latin-1 and printable in
        // 1252, so this row fails if one is taken for the other.
        QTest::newRow("Western quotes, dash, euro")
            << QByteArray("\x93Quick start\x94 \x96 10 \x80") << 1252
            << QString::fromUtf8("“Quick start” – 10 €");
        // The literal is split after \xfe because the "a" that follows is a hex digit and would be
        // read as part of the escape.
        QTest::newRow("Romanian") << QByteArray("Rom\xe2n\xe3, \xfe"
                                                "ar\xe3 \xba"
                                                "i \xfe\xe3rm")
                                  << 1250 << QString::fromUtf8("Română, ţară şi ţărm");
        QTest::newRow("Russian") << QByteArray("\xd1\xef\xf0\xe0\xe2\xea\xe0") << 1251
                                 << QString::fromUtf8("Справка");
        QTest::newRow("Greek") << QByteArray("\xc5\xeb\xeb\xe7\xed\xe9\xea\xdc") << 1253
                               << QString::fromUtf8("Ελληνικά");
        // Two bytes form one character here, so four bytes give two. Read as 1252, the first byte
        // would be a quotation mark.
        QTest::newRow("Japanese") << QByteArray("\x93\xfa\x96\x7b") << 932
                                  << QString::fromUtf8("日本");
        // In code page 437 itself these bytes stand for other characters, so the expected text
        // shows that 1252 was used.
        QTest::newRow("a code page without a decoder reads as Western")
            << QByteArray("caff\xe8 \x80") << 437 << QString::fromUtf8("caffè €");
    }
    void decodesInTheCodePage() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QCOMPARE(platform::decodeCodePage(bytes, codePage), text);
    }

    // UTF-8 lines stay UTF-8 whatever the language; only the other lines take its code page.
    void decodesLinesThatAreNotUtf8InTheCodePage() {
        // The first line is valid UTF-8. In the second, 0xE2 would have to be followed by
        // continuation bytes but is followed by "n", so that line is read in the code page. The
        // line ends stay as they are.
        const QByteArray bytes("Rom\xc3\xa2n\xc4\x83\r\n"
                               "Rom\xe2n\xe3\r\n"
                               "plain");
        QCOMPARE(platform::decodeText(bytes, 1250), QString::fromUtf8("Română\r\nRomână\r\nplain"));
        // Without a code page the second line is read as 1252, where 0xE3 is "ã" instead of the
        // "ă" of 1250. The UTF-8 line comes out the same both times.
        QCOMPARE(platform::decodeText(bytes), QString::fromUtf8("Română\r\nRomânã\r\nplain"));
    }
};

QTEST_MAIN(TestCodePages)
#include "tst_codepages.moc"
