#include "core/FourPartVersion.h"

#include <QTest>

using core::FourPartVersion;

// The one version type: which part differs decides the program-data update's package.
class TestFourPartVersion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void differingPart_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("part");
        QTest::newRow("equal") << "2018.12.0.731"
                               << "2018.12.0.731" << -1;
        QTest::newRow("revision") << "2018.12.0.732"
                                  << "2018.12.0.731" << 3;
        QTest::newRow("build before a smaller revision") << "2018.12.1.5"
                                                         << "2018.12.0.731" << 2;
        QTest::newRow("major before a larger minor") << "2017.13.0.731"
                                                     << "2018.12.0.731" << 0;
    }
    void differingPart() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, part);
        const auto va = FourPartVersion::readFirstFour(a);
        const auto vb = FourPartVersion::readFirstFour(b);
        QVERIFY(va && vb);
        QCOMPARE(va->differingPart(*vb).value_or(-1), part);
        QCOMPARE(vb->differingPart(*va).value_or(-1), part);
    }

    void shortTextFillsMissingParts() {
        QCOMPARE(FourPartVersion::read(QStringLiteral("2026.12")),
                 (FourPartVersion{{2026, 12, 0, 0}}));
        QCOMPARE(FourPartVersion::read(QStringLiteral("2026.12"))->text(),
                 QStringLiteral("2026.12.0.0"));
    }

    void blanksOnlyInTheRecordForm() {
        QVERIFY(!FourPartVersion::read(QStringLiteral(" 1.2.3.4")));
        QCOMPARE(FourPartVersion::readFirstFour(QStringLiteral(" 1 . 2.3.4 ")),
                 (FourPartVersion{{1, 2, 3, 4}}));
    }
};

QTEST_MAIN(TestFourPartVersion)
#include "tst_fourpartversion.moc"
