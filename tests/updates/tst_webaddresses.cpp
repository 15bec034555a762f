/*
 * Checks how the maker's site address is read from the settings and how the page addresses are
 * made from it. Each row stores one text through the test services, then asks for the site, the
 * updates page and the web application. All three must come from the same cleaned site or from the
 * built-in one, and asking must leave the settings as they were.
 */
#include "LauncherSettings.h"
#include "TestServices.h"
#include "UnusableUpdateSites.h"
#include "updates/WebAddresses.h"

#include <QTest>

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;

} // namespace

// The maker's site as the launcher reads it from its settings.
class TestWebAddresses : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A stored site that is no http or https site counts as missing, for every address made from
    // it; the stored text itself is never touched.
    void theStoredSiteOrTheDefault_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("site");
        const QString builtIn = QStringLiteral("https://www.karnelo.example");
        for (const auto& [name, stored] : UnusableUpdateSites)
            QTest::newRow(name) << stored << builtIn;
        QTest::newRow("empty") << "" << builtIn;
        QTest::newRow("a site with a path") << "https://mirror.example/sub"
                                            << "https://mirror.example/sub";
        QTest::newRow("an address and port") << "http://127.0.0.1:8080"
                                             << "http://127.0.0.1:8080";
        // Blanks and both end slashes go, so adding "/updates/" gives one slash at the join and
        // not three.
        QTest::newRow("blanks and trailing slashes") << " https://mirror.example/sub// "
                                                     << "https://mirror.example/sub";
    }
    void theStoredSiteOrTheDefault() {
        QFETCH(QString, stored);
        QFETCH(QString, site);
        TestServices t;
        t.settings.write(App, Section, QStringLiteral("UpdateSite"), stored);
        // Counted after the test's own write, so that a later difference can only come from the
        // address functions.
        const int writes = t.settings.writeCount;

        QCOMPARE(Module_Update::UpdateSiteAddress(t.services), site);
        QCOMPARE(Module_Update::UpdatesPageAddress(t.services), site + "/updates/");
        QCOMPARE(Module_Update::WebApplicationAddress(t.services), site + "/Tendro/");

        QCOMPARE(t.settings.read(App, Section, QStringLiteral("UpdateSite"), "<none>"), stored);
        QCOMPARE(t.settings.writeCount, writes);
    }

    void noStoredSiteGivesTheDefault() {
        TestServices t;
        QCOMPARE(Module_Update::UpdateSiteAddress(t.services),
                 QStringLiteral("https://www.karnelo.example"));
        // The default is only handed back; looking it up must not store it.
        QVERIFY(!t.settings.contains(App, Section, QStringLiteral("UpdateSite")));
    }
};

QTEST_MAIN(TestWebAddresses)
#include "tst_webaddresses.moc"
