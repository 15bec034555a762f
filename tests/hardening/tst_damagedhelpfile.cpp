#include "DamagedFiles.h"
#include "FakeMessages.h"
#include "FakeShell.h"
#include "TestFiles.h"
#include "platform/helpviewer/ChmHelpViewer.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A small compiled help file, the fuzz target's seed.
QByteArray fixture() {
    return TestFiles::ReadFile(
        QStringLiteral(BENCHLIGHT_SOURCE_DIR "/fuzz/corpus/helpfile/fixture.chm"));
}

QByteArray withU64(QByteArray bytes, qsizetype at, quint64 value) {
    qToLittleEndian<quint64>(value, bytes.data() + at);
    return bytes;
}

QByteArray withU32(QByteArray bytes, qsizetype at, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + at);
    return bytes;
}

// Where the file header says the directory starts.
qsizetype directory(const QByteArray& bytes) {
    quint64 value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | uchar(bytes.at(72 + i));
    return qsizetype(value);
}

} // namespace

// Compiled help files with wrong offsets and sizes: the help viewer refuses each with a message
// naming the file and what is wrong, and opens no window.
class TestDamagedHelpFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wrongOffsetsAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = fixture();
        QVERIFY(good.startsWith("ITSF"));
        const qsizetype dir = directory(good);
        const qsizetype firstChunk = good.indexOf("PMGL");
        QVERIFY(firstChunk > dir);

        QTest::newRow("directory beyond the end") << withU64(good, 72, quint64(good.size()) + 100)
                                                  << "its directory lies outside the file";
        QTest::newRow("directory offset that wraps around")
            << withU64(good, 72, ~quint64(0) - 8) << "its directory lies outside the file";
        QTest::newRow("directory longer than the file")
            << withU64(good, 80, quint64(good.size())) << "its directory lies outside the file";
        QTest::newRow("content beyond the end")
            << withU64(good, 88, quint64(good.size()) + 1) << "its content lies outside the file";
        QTest::newRow("first listing chunk out of range")
            << withU32(good, dir + 32, 1000) << "its directory header is damaged";
        QTest::newRow("block length of zero")
            << withU32(good, dir + 16, 0) << "its directory header is damaged";
        QTest::newRow("listing chunk that leads to itself")
            << withU32(good, firstChunk + 16, quint32((firstChunk - dir - 0x54) / 4096))
            << "its directory chain is damaged";
        QTest::newRow("free space larger than the chunk")
            << withU32(good, firstChunk + 4, 0x7fffffff) << "a directory chunk is damaged";
        QTest::newRow("50 MB of binary")
            << DamagedFiles::binary(4096).repeated(50 * 256) << "it is not a compiled help file";
    }
    void wrongOffsetsAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Benchlight_IT.chm");
        QVERIFY(TestFiles::WriteFile(path, bytes));
        FakeMessages messages;
        FakeShell shell;
        platform::ChmHelpViewer viewer(&messages, &shell);
        QVERIFY(!viewer.openHelpFile(path));
        QVERIFY(viewer.windows().isEmpty());
        QCOMPARE(
            messages.texts(),
            QStringList{QStringLiteral("The help file %1 cannot be shown: %2.").arg(path, reason)});
    }

    // Data after the last object changes nothing: the file still opens.
    void aFilePaddedTo50MBStillOpens() {
        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/Benchlight_IT.chm");
        QByteArray bytes = fixture();
        bytes.append(QByteArray(50 * DamagedFiles::Megabyte, '\0'));
        QVERIFY(TestFiles::WriteFile(path, bytes));
        FakeMessages messages;
        FakeShell shell;
        platform::ChmHelpViewer viewer(&messages, &shell);
        QVERIFY(viewer.openHelpFile(path));
        QVERIFY(messages.shown.isEmpty());
        viewer.closeAll();
    }
};

QTEST_MAIN(TestDamagedHelpFile)
#include "tst_damagedhelpfile.moc"
