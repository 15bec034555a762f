/*
 * Runs the registry classes and a few small file services against a temporary folder shared by the
 * whole test object. One script of registry operations is applied to both the in-memory and the
 * file-backed kind, so the two must behave alike. Further tests cover what only files bring:
 * reopening a folder, a damaged hive file, and folders or files that may not be written. The rest
 * checks reading version records from bytes, finding files by path or pattern, and reading whole
 * files.
 */
#include "TestFiles.h"
#include "platform/FixedFileInfoReader.h"
#include "platform/LocalFileFinder.h"
#include "platform/LocalFileReader.h"
#include "platform/registry/FileRegistry.h"
#include "platform/registry/LocalWriteAccess.h"
#include "platform/registry/MemoryRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

using namespace platform;
using Hive = Registry::Hive;
using Access = Registry::Access;
using ValueType = Registry::ValueType;

namespace {

const QString Key = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");

// The file system's answers, except for one path the user may not write.
struct RefusingWriteAccess : LocalWriteAccess {
    // Refuses on an exact match of the path and leaves all others to the real check, so a test can
    // deny one place without changing permissions on disk.
    bool mayWrite(const QString& path) const override {
        return path != refused && LocalWriteAccess::mayWrite(path);
    }
    // Set before the object is moved into a FileRegistry, as the test has no pointer to it
    // afterwards.
    QString refused;
};

} // namespace

// The registry stand-in, in memory and in files, and the file services beside it.
class TestRegistry : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Each file-backed registry gets a folder with a new number, first reg-1, then reg-2, so keys
    // stored by one cannot turn up in another although all share the temporary folder.
    std::unique_ptr<Registry> make(const QString& kind) {
        if (kind == QLatin1String("memory"))
            return std::make_unique<MemoryRegistry>();
        return std::make_unique<FileRegistry>(
            m_dir.filePath(QStringLiteral("reg-") + QString::number(++m_count)));
    }
    int m_count = 0;

private Q_SLOTS:
    void operations_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("memory") << "memory";
        QTest::newRow("file") << "file";
    }
    // Steps build on each other: first everything fails on the missing key, setValue included,
    // which must not create it; then the key is made, filled, emptied and deleted.
    void operations() {
        QFETCH(QString, kind);
        const auto registry = make(kind);
        QVERIFY(!registry->openKey(Hive::LocalMachine, Key, Access::Read));
        QVERIFY(!registry->values(Hive::LocalMachine, Key));
        QVERIFY(!registry->setValue(Hive::LocalMachine, Key,
                                    {QStringLiteral("a"), ValueType::String, QStringLiteral("x")}));

        QVERIFY(registry->createKey(Hive::LocalMachine, Key));
        // Creating the deep key has made its parents as well, and paths are found without regard
        // to case.
        QVERIFY(registry->openKey(Hive::LocalMachine, QStringLiteral("software\\MICROSOFT"),
                                  Access::All));
        // Sub-keys are listed with the spelling they were created with, not that of a later
        // lookup.
        QCOMPARE(registry->subKeys(Hive::LocalMachine, QStringLiteral("Software")),
                 std::optional<QStringList>(QStringList{QStringLiteral("Microsoft")}));
        // Each hive has a root of its own.
        QVERIFY(!registry->openKey(Hive::CurrentUser, Key, Access::Read));

        QVERIFY(registry->setValue(
            Hive::LocalMachine, Key,
            {QStringLiteral("Library.chm"), ValueType::String, QStringLiteral("/help/")}));
        // An empty name addresses the key's default value, which is stored beside the named ones.
        QVERIFY(registry->setValue(Hive::LocalMachine, Key,
                                   {QString(), ValueType::ExpandString, QStringLiteral("%HOME%")}));
        // Differs from the first name only in case, so it replaces that value's data: two values
        // remain, and the first keeps its place and its spelling "Library.chm" but now holds
        // "/docs/".
        QVERIFY(registry->setValue(
            Hive::LocalMachine, Key,
            {QStringLiteral("LIBRARY.CHM"), ValueType::String, QStringLiteral("/docs/")}));
        const auto values = registry->values(
            Hive::LocalMachine, QStringLiteral("SOFTWARE\\microsoft\\windows\\html help"));
        QVERIFY(values);
        QCOMPARE(values->size(), 2);
        QCOMPARE(values->at(0).name, QStringLiteral("Library.chm"));
        QCOMPARE(values->at(0).data, QStringLiteral("/docs/"));
        QCOMPARE(values->at(1).type, ValueType::ExpandString);
        // The text comes back as stored; %HOME% is not expanded by the registry.
        QCOMPARE(registry->queryValue(Hive::LocalMachine, Key, QString())->data,
                 QStringLiteral("%HOME%"));

        QVERIFY(registry->deleteValue(Hive::LocalMachine, Key, QStringLiteral("library.chm")));
        // Deleting a value that is no longer there reports failure.
        QVERIFY(!registry->deleteValue(Hive::LocalMachine, Key, QStringLiteral("library.chm")));
        QVERIFY(!registry->queryValue(Hive::LocalMachine, Key, QStringLiteral("Library.chm")));
        // Only a key without sub-keys goes.
        QVERIFY(!registry->deleteKey(Hive::LocalMachine, QStringLiteral("Software\\Microsoft")));
        QVERIFY(registry->deleteKey(Hive::LocalMachine, Key));
        QVERIFY(!registry->openKey(Hive::LocalMachine, Key, Access::Read));
    }

    // A second registry on the same folder must see what the first one stored, including the
    // accent, quotes and separators in the data, and must find the key in another case.
    void fileStoreRoundTrip() {
        const QString folder = m_dir.filePath(QStringLiteral("roundtrip"));
        {
            FileRegistry writer(folder);
            QVERIFY(
                writer.createKey(Hive::ClassesRoot, QStringLiteral("CLSID\\{X}\\InprocServer32")));
            QVERIFY(writer.setValue(
                Hive::ClassesRoot, QStringLiteral("CLSID\\{X}\\InprocServer32"),
                {QString(), ValueType::String, QStringLiteral("/opt/viewer é;=\"x\"")}));
        }
        FileRegistry reader(folder);
        QCOMPARE(reader
                     .queryValue(Hive::ClassesRoot, QStringLiteral("clsid\\{x}\\inprocserver32"),
                                 QString())
                     ->data,
                 QStringLiteral("/opt/viewer é;=\"x\""));
        // Each hive has a file of its own, and one that was not written to has none.
        QVERIFY(QFile::exists(folder + QStringLiteral("/HKCR.json")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/HKLM.json")));
    }

    // The same registry object is used throughout, so the damage shows only if it looks at the
    // file again and does not answer from what it stored earlier.
    void damagedFileReadsAsEmpty() {
        const QString folder = m_dir.filePath(QStringLiteral("damaged"));
        FileRegistry registry(folder);
        QVERIFY(registry.createKey(Hive::LocalMachine, Key));
        QFile file(registry.hiveFile(Hive::LocalMachine));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text lacks its closing brace, so it is not valid JSON as a whole. Even the
        // well-formed entry "Ok" is therefore not picked out, and the root has an empty list of
        // sub-keys.
        file.write(
            "{\"keys\": [{\"name\": \"a\\\\b\"}, {\"name\": 5}, {\"name\": \"Ok\", \"values\": "
            "[{\"name\": \"v\", \"type\": \"REG_NONE\"}]}], \"values\": 7");
        file.close();
        QVERIFY(!registry.openKey(Hive::LocalMachine, Key, Access::Read));
        QCOMPARE(registry.subKeys(Hive::LocalMachine, QString()),
                 std::optional<QStringList>(QStringList()));
        // A damaged file does not block later changes: creating a key works and can be read back.
        QVERIFY(registry.createKey(Hive::LocalMachine, Key));
        QVERIFY(registry.openKey(Hive::LocalMachine, Key, Access::Read));
    }

    // A folder the user may not write in, or a hive file he may not write, refuses every change
    // and leaves the hive as it was; reading it still works.
    void unwritableFolderRefusesWrites_data() {
        QTest::addColumn<QString>("folder"); // below the test's folder
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("hiveThere");
        QTest::newRow("folder") << "reg"
                                << "reg" << false;
        QTest::newRow("folder still to be made") << "reg/a/b"
                                                 << "reg" << false;
        QTest::newRow("folder of a hive file") << "reg"
                                               << "reg" << true;
        QTest::newRow("hive file") << "reg"
                                   << "reg/HKLM.json" << true;
    }
    // Each row refuses one path and then tries every kind of change. For reg/a/b the refusal sits
    // on reg, the nearest folder that exists, so the registry has to notice it before it makes any
    // folder.
    void unwritableFolderRefusesWrites() {
        QFETCH(QString, folder);
        QFETCH(QString, refused);
        QFETCH(bool, hiveThere);
        QTemporaryDir dir;
        const QString path = dir.filePath(folder);
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("reg"))));
        // Filled through a registry with ordinary write access, before the refusing one is set up.
        if (hiveThere)
            QVERIFY(FileRegistry(path).createKey(Hive::LocalMachine, Key));
        auto access = std::make_unique<RefusingWriteAccess>();
        access->refused = dir.filePath(refused);
        FileRegistry registry(path, std::move(access));
        const QString hive = registry.hiveFile(Hive::LocalMachine);
        const QByteArray before = TestFiles::ReadFile(hive);

        QVERIFY(!registry.createKey(Hive::LocalMachine, Key + QStringLiteral("\\More")));
        // Asking for full access counts as wanting to write and is refused even on the root; the
        // same hive can still be opened for reading further down.
        QVERIFY(!registry.openKey(Hive::LocalMachine, QString(), Access::All));
        QVERIFY(!registry.setValue(Hive::LocalMachine, Key,
                                   {QStringLiteral("a"), ValueType::String, QStringLiteral("x")}));
        QVERIFY(!registry.deleteKey(Hive::LocalMachine, Key));
        QCOMPARE(registry.openKey(Hive::LocalMachine, Key, Access::Read), hiveThere);
        QCOMPARE(TestFiles::ReadFile(hive), before);
        QCOMPARE(QFile::exists(hive), hiveThere);
        // The refused change must leave no folders behind: only in the row with reg/a/b is the
        // path missing, and it has to stay missing.
        QCOMPARE(QFileInfo::exists(path), hiveThere || folder == QLatin1String("reg"));
    }

    void fixedFileInfo() {
        QByteArray bytes(64, '\0');
        bytes.append(QByteArray(2, 'x')); // the record sits on a 4-byte boundary only
        bytes.append(QByteArray(2, '\0'));
        // 64 + 2 + 2 gives 68, which is divisible by 4 but not by 8, so a search in steps of 8
        // would miss the record.
        const qsizetype at = bytes.size();
        bytes.append(QByteArray(52, '\0'));
        qToLittleEndian<quint32>(0xFEEF04BD, bytes.data() + at);
        qToLittleEndian<quint32>(0x00010000, bytes.data() + at + 4);
        // Each 32-bit field carries two version parts: the upper 16 bits hold 4, the major part,
        // and the lower 16 bits hold 74, the minor one.
        qToLittleEndian<quint32>((4u << 16) | 74u, bytes.data() + at + 8);
        // 40000 is above 32767, so the last part comes out right only if its 16 bits are read as
        // unsigned.
        qToLittleEndian<quint32>((8702u << 16) | 40000u, bytes.data() + at + 12);
        const auto version = FixedFileInfoReader::fromBytes(bytes);
        QVERIFY(version);
        QCOMPARE(version->major, 4);
        QCOMPARE(version->minor, 74);
        QCOMPARE(version->build, 8702);
        QCOMPARE(version->privatePart, 40000);
        // Cuts the record off after the first pair of version parts; half a version must not be
        // reported.
        QVERIFY(!FixedFileInfoReader::fromBytes(bytes.left(at + 12)));
        QVERIFY(!FixedFileInfoReader::fromBytes(QByteArray("no version here")));
        QVERIFY(!FixedFileInfoReader().read(m_dir.filePath(QStringLiteral("missing.ocx"))));
    }

    // The result is the bare name without its folder, whether the path was exact, a pattern or a
    // folder itself. No match and an empty path both give nullopt.
    void localFileFinder() {
        QFile file(m_dir.filePath(QStringLiteral("Found.chm")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        LocalFileFinder finder;
        QCOMPARE(finder.findFirst(m_dir.filePath(QStringLiteral("Found.chm"))),
                 std::optional<QString>(QStringLiteral("Found.chm")));
        QCOMPARE(finder.findFirst(m_dir.filePath(QStringLiteral("F*.chm"))),
                 std::optional<QString>(QStringLiteral("Found.chm")));
        QCOMPARE(finder.findFirst(m_dir.path()),
                 std::optional<QString>(QFileInfo(m_dir.path()).fileName()));
        QCOMPARE(finder.findFirst(m_dir.filePath(QStringLiteral("Lost.chm"))), std::nullopt);
        QCOMPARE(finder.findFirst(QString()), std::nullopt);
    }

    // The bytes come back untouched, with the \r\n line end kept. A folder cannot be read as a
    // file and gives nullopt, just like a missing file.
    void localFileReader() {
        const QString path = m_dir.filePath(QStringLiteral("table.csv"));
        QVERIFY(TestFiles::WriteFile(path, QByteArray("1;;;uno\r\n")));
        LocalFileReader reader;
        QCOMPARE(reader.readAll(path), std::optional<QByteArray>("1;;;uno\r\n"));
        QCOMPARE(reader.readAll(m_dir.filePath(QStringLiteral("lost.csv"))), std::nullopt);
        QCOMPARE(reader.readAll(m_dir.path()), std::nullopt);
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
