/*
 * Checks the text rules behind the updater hand-over (mirror address, language flag, package
 * address and joined parameter) and the reading and ordering of four-part versions. The tests are
 * table-driven: a slot ending in _data fills rows, and Qt Test runs the slot of the same name once
 * per row, which fetches its columns by name. A column renamed in one slot must be renamed in the
 * other, because QFETCH looks it up at run time. The functions are called directly with text, so a
 * row holds the whole input of its case.
 */
#include "core/FourPartVersion.h"
#include "updates/UpdaterParameters.h"

#include <QTest>

// The pure rules of the updater hand-over and of the version comparison.
class TestUpdaterParameters : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The address is split at its last slash: "upd/" goes in behind that slash, and each
    // lower-case "exe" after it becomes "zip". The part before the slash is kept as it is.
    void mirrorCandidate_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("candidate");
        QTest::newRow("upd folder before the last element")
            << "http://www.karnelo.example/files/setup.exe"
            << "http://www.karnelo.example/files/upd/setup.zip";
        // The replacement is not limited to the extension: all three "exe" in "exeexe.exe" change,
        // which gives "zipzip.zip".
        QTest::newRow("every exe of the last element") << "https://h.example/d/exeexe.exe"
                                                       << "https://h.example/d/upd/zipzip.zip";
        QTest::newRow("EXE in capitals stays") << "https://h.example/d/SETUP.EXE"
                                               << "https://h.example/d/upd/SETUP.EXE";
        QTest::newRow("exe in the folder stays") << "https://h.example/exe/setup.exe"
                                                 << "https://h.example/exe/upd/setup.zip";
        // Without a slash no folder is inserted, but the replacement still applies to the whole
        // text.
        QTest::newRow("no slash at all") << "setup.exe"
                                         << "setup.zip";
        // The last element is empty here, so "upd/" is still added and there is nothing to
        // replace.
        QTest::newRow("trailing slash") << "https://h.example/files/"
                                        << "https://h.example/files/upd/";
    }
    void mirrorCandidate() {
        QFETCH(QString, address);
        QFETCH(QString, candidate);
        QCOMPARE(MirrorCandidate(address), candidate);
    }

    // The match is exact: "IT" alone gives "1", while lower case, a trailing blank and the empty
    // text all fall to "2".
    void languageFlag_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("flag");
        QTest::newRow("IT") << "IT"
                            << "1";
        QTest::newRow("it in lower case") << "it"
                                          << "2";
        QTest::newRow("EN") << "EN"
                            << "2";
        QTest::newRow("IT with a blank") << "IT "
                                         << "2";
        QTest::newRow("empty") << ""
                               << "2";
    }
    void languageFlag() {
        QFETCH(QString, language);
        QFETCH(QString, flag);
        QCOMPARE(LanguageFlag(language), flag);
    }

    // An acceptable address is absolute, has the scheme http or https in either case, names a
    // host, and holds no pipe, blank, tab or line feed. The pipe matters because
    // UpdaterParameterString joins its fields with it.
    void packageAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("https") << "https://www.karnelo.example/files/setup.exe" << true;
        QTest::newRow("http with port") << "http://127.0.0.1:8080/setup.exe" << true;
        QTest::newRow("HTTPS in capitals") << "HTTPS://www.karnelo.example/a.exe" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("pipe") << "https://www.karnelo.example/a|b.exe" << false;
        QTest::newRow("blank") << "https://www.karnelo.example/a b.exe" << false;
        QTest::newRow("tab") << "https://www.karnelo.example/a\tb.exe" << false;
        QTest::newRow("line feed") << "https://www.karnelo.example/a\nb.exe" << false;
        QTest::newRow("ftp") << "ftp://www.karnelo.example/setup.exe" << false;
        QTest::newRow("file") << "file:///tmp/setup.exe" << false;
        QTest::newRow("relative") << "files/setup.exe" << false;
        // The scheme is right, but the third slash starts the path at once, so the host is empty
        // and the address is refused.
        QTest::newRow("no host") << "https:///setup.exe" << false;
        QTest::newRow("option-like") << "--exec=/bin/sh" << false;
    }
    void packageAddress() {
        QFETCH(QString, address);
        QFETCH(bool, acceptable);
        QCOMPARE(IsAcceptablePackageAddress(address), acceptable);
    }

    void parameterString_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("three fields")
            << "/opt/Karnelo/Benchlight/Benchlight.exe"
            << "https://h.example/setup.exe"
            << "1"
            << "/opt/Karnelo/Benchlight/Benchlight.exe|https://h.example/setup.exe|1";
        QTest::newRow("blank in the path kept")
            << "/home/a b/Benchlight.exe"
            << "http://h.example/upd/setup.zip"
            << "2"
            << "/home/a b/Benchlight.exe|http://h.example/upd/setup.zip|2";
        // An empty path is not refused: the result then starts with the separator, so the address
        // is still the second field.
        QTest::newRow("empty path") << ""
                                    << "https://h.example/s.exe"
                                    << "2"
                                    << "|https://h.example/s.exe|2";
        QTest::newRow("pipe in the address refused") << "/p/Benchlight.exe"
                                                     << "https://h.example/a|b"
                                                     << "1"
                                                     << "";
        QTest::newRow("blank in the address refused") << "/p/Benchlight.exe"
                                                      << "https://h.example/a b"
                                                      << "1"
                                                      << "";
        // Joined as it stands, this path would give four fields instead of three and shift the
        // address and the flag by one place.
        QTest::newRow("pipe in the path refused") << "/p|q/Benchlight.exe"
                                                  << "https://h.example/s.exe"
                                                  << "1"
                                                  << "";
    }
    void parameterString() {
        QFETCH(QString, path);
        QFETCH(QString, address);
        QFETCH(QString, flag);
        QFETCH(QString, expected);
        const auto parameters = UpdaterParameterString(path, address, flag);
        // The expected text is empty only in the refused rows. The row with the empty path still
        // expects a value, since its text begins with a pipe.
        QCOMPARE(parameters.has_value(), !expected.isEmpty());
        if (parameters)
            QCOMPARE(*parameters, expected);
    }

    void versionComparison_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "2026.12.0.1"
                               << "2026.12.0.1" << 0;
        QTest::newRow("revision newer") << "2026.12.0.2"
                                        << "2026.12.0.1" << 1;
        // Compared as text, "9" would come after "10"; compared as numbers, 9 is below 10, so the
        // order is -1.
        QTest::newRow("numbers, not text") << "2026.9.0.1"
                                           << "2026.10.0.0" << -1;
        // Cut to 16 bits, 70000 would become 70000 - 65536 = 4464, just below 4465, and the order
        // would turn round.
        QTest::newRow("beyond 16 bits") << "70000.0.0.0"
                                        << "4465.0.0.0" << 1;
        // In a signed 16-bit number 40000 would wrap to -25536 and come out below 30000.
        QTest::newRow("beyond 15 bits") << "1.40000.0.0"
                                        << "1.30000.0.0" << 1;
        QTest::newRow("missing parts are 0") << "2026.12"
                                             << "2026.12.0.0" << 0;
        // 4294967295 is the largest unsigned 32-bit value. The first part decides alone, although
        // the other three are smaller on this side.
        QTest::newRow("largest part") << "4294967295.0.0.0"
                                      << "4294967294.9.9.9" << 1;
    }
    void versionComparison() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        const auto va = core::FourPartVersion::read(a);
        const auto vb = core::FourPartVersion::read(b);
        QVERIFY(va && vb);
        // The two comparisons are subtracted as 0 or 1: newer gives 1 - 0 = 1, equal 0 - 0 = 0,
        // older 0 - 1 = -1.
        QCOMPARE((*va > *vb) - (*va < *vb), order);
        // With the operands swapped, "less than" must hold exactly when the order is 1, so the two
        // operators cannot disagree.
        QCOMPARE(*vb<*va, order> 0);
    }

    // Leaving parts off the end is allowed, as "2026.12" shows above, but an empty part between or
    // after dots is not. Signs, blanks, letters, a fifth part and 4294967296, one more than the
    // largest part, are refused too.
    void unreadableVersions_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "1.2.3.4.5", "1..2", "1.2.", "a.b.c.d", "-1.0.0.0", "+1.0",
                                 " 1.0.0.0", "1.0.0.0 ", "4294967296.0.0.0", "1,2,3,4"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void unreadableVersions() {
        QFETCH(QString, text);
        QVERIFY(!core::FourPartVersion::read(text).has_value());
    }
};

QTEST_MAIN(TestUpdaterParameters)
#include "tst_updaterparameters.moc"
