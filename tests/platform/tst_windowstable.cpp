/*
 * Checks how the names of the contents and index files are picked out of raw #WINDOWS and #STRINGS
 * bytes. Small builders assemble a #WINDOWS object from string offsets, and a data table pairs
 * such objects, whole or damaged, with the two names expected back; one test body runs over the
 * rows. Damaged input must give empty names or fall back to the first window. The offsets are
 * written by hand, so they must stay in step with the string tables.
 */
#include "platform/helpviewer/WindowsTable.h"

#include <QTest>
#include <QtEndian>

using namespace platform;

namespace {

// A window type as the help compiler stores it: #STRINGS offsets of its name, contents file and
// index file.
struct Entry {
    quint32 name = 0;
    quint32 contents = 0;
    quint32 index = 0;
};

// The size of an entry that chmcmd writes.
constexpr quint32 EntrySize = 0xC4;

void putOffset(QByteArray& entry, qsizetype at, quint32 offset) {
    // A field that does not fit is left out, so a row can ask for short entries: at entry size
    // 0x60 the offset at 0x60 would need 0x64 bytes and is dropped.
    if (at + 4 <= entry.size())
        qToLittleEndian(offset, entry.data() + at);
}

// Count and entry size go into the header as given, unchecked against the list, so a row can make
// them disagree with the data.
QByteArray windowsObject(quint32 count, quint32 entrySize, const QList<Entry>& entries) {
    QByteArray bytes(8, '\0');
    qToLittleEndian(count, bytes.data());
    qToLittleEndian(entrySize, bytes.data() + 4);
    for (const Entry& e : entries) {
        QByteArray entry(entrySize, '\0');
        putOffset(entry, 0x08, e.name);
        putOffset(entry, 0x60, e.contents);
        putOffset(entry, 0x64, e.index);
        bytes += entry;
    }
    return bytes;
}

QByteArray windowsObject(const QList<Entry>& entries) {
    return windowsObject(quint32(entries.size()), EntrySize, entries);
}

// N includes the terminator the compiler adds; N - 1 drops only that one and keeps the zeros
// written in the literal. Converting from a plain char pointer would stop at the first zero.
template <qsizetype N> QByteArray bytes(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

// Two windows, "aside" and "main", and their files.
const QByteArray Strings = bytes("\0aside\0Aside.hhc\0Aside.hhk\0main\0Main.hhc\0Main.hhk\0");
// Byte 0 of Strings is a zero and "aside" fills 1 to 5 with its zero at 6, so the file names start
// at 7 and 17. Editing Strings shifts these offsets.
const Entry Aside{1, 7, 17};
const Entry Main{27, 32, 41};

} // namespace

// The contents and index files that a help file's default window names in its #WINDOWS object.
class TestWindowsTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readDefaultWindowFiles_data() {
        QTest::addColumn<QByteArray>("windows");
        QTest::addColumn<QByteArray>("strings");
        QTest::addColumn<QString>("defaultWindow");
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("contents");
        QTest::addColumn<QString>("index");

        const QByteArray both = windowsObject({Aside, Main});
        QTest::newRow("default window second of two")
            << both << Strings << "main" << 1252 << "Main.hhc"
            << "Main.hhk";
        QTest::newRow("default window first of two")
            << both << Strings << "aside" << 1252 << "Aside.hhc"
            << "Aside.hhk";
        QTest::newRow("default window named in another case")
            << both << Strings << "MAIN" << 1252 << "Main.hhc"
            << "Main.hhk";
        QTest::newRow("no default window named: the first")
            << both << Strings << "" << 1252 << "Aside.hhc"
            << "Aside.hhk";
        QTest::newRow("unknown default window: the first")
            << both << Strings << "help" << 1252 << "Aside.hhc"
            << "Aside.hhk";

        QTest::newRow("no #STRINGS") << both << QByteArray() << "main" << 1252 << ""
                                     << "";
        // Strings holds bytes 0 to 49, so 50 is the first offset past the end.
        QTest::newRow("offsets outside #STRINGS")
            << windowsObject({{27, 50, 0xFFFFFFFF}}) << Strings << "main" << 1252 << ""
            << "";
        QTest::newRow("offset 0 names nothing")
            << windowsObject({{27, 0, 41}}) << Strings << "main" << 1252 << ""
            << "Main.hhk";
        QTest::newRow("last string unterminated")
            << windowsObject({{1, 6, 0}}) << bytes("\0main\0Main.hhc") << "main" << 1252
            << "Main.hhc"
            << "";

        QTest::newRow("no #WINDOWS") << QByteArray() << Strings << "main" << 1252 << ""
                                     << "";
        QTest::newRow("object shorter than its header")
            << bytes("\1\0\0\0\xC4\0") << Strings << "main" << 1252 << ""
            << "";
        QTest::newRow("no entries")
            << windowsObject(0, EntrySize, {Main}) << Strings << "main" << 1252 << ""
            << "";
        QTest::newRow("entry size 0") << windowsObject(1, 0, {}) + QByteArray(EntrySize, '\0')
                                      << Strings << "main" << 1252 << ""
                                      << "";
        QTest::newRow("entries too short for the file names")
            << windowsObject(2, 0x60, {Aside, Main}) << Strings << "main" << 1252 << ""
            << "";
        // The cut keeps 0x68 bytes of the entry, enough for all three offsets, yet an entry that
        // is not there in full must not be used.
        QTest::newRow("only entry truncated")
            << windowsObject({Main}).left(8 + 0x68) << Strings << "main" << 1252 << ""
            << "";
        QTest::newRow("default window truncated: the first")
            << both.left(8 + EntrySize + 0x68) << Strings << "main" << 1252 << "Aside.hhc"
            << "Aside.hhk";
        QTest::newRow("count larger than the object")
            << windowsObject(5, EntrySize, {Aside, Main}) << Strings << "main" << 1252 << "Main.hhc"
            << "Main.hhk";

        // "Помощь.hhc" and "Слова.hhk" in code page 1251; "Übersicht.hhc" in UTF-8.
        const QByteArray cyrillic =
            bytes("\0main\0\xCF\xEE\xEC\xEE\xF9\xFC.hhc\0\xD1\xEB\xEE\xE2\xE0.hhk\0");
        // The literal is split because "b" and "e" are hex digits and would otherwise be read as
        // part of the \x9C escape.
        const QByteArray utf8 = bytes("\0main\0\xC3\x9C"
                                      "bersicht.hhc\0");
        QTest::newRow("names in the file's code page")
            << windowsObject({{1, 6, 17}}) << cyrillic << "main" << 1251 << "Помощь.hhc"
            << "Слова.hhk";
        // The code page is still 1251 here: a name that is valid UTF-8 must be read as UTF-8
        // first.
        QTest::newRow("names in UTF-8")
            << windowsObject({{1, 6, 0}}) << utf8 << "main" << 1251 << "Übersicht.hhc"
            << "";
    }

    void readDefaultWindowFiles() {
        QFETCH(QByteArray, windows);
        QFETCH(QByteArray, strings);
        QFETCH(QString, defaultWindow);
        QFETCH(int, codePage);

        // The qualifier is needed: inside the class the plain name finds this test slot, not the
        // function under test.
        const WindowFiles files =
            platform::readDefaultWindowFiles(windows, strings, defaultWindow, codePage);
        QTEST(files.contents, "contents");
        QTEST(files.index, "index");
    }
};

QTEST_APPLESS_MAIN(TestWindowsTable)

#include "tst_windowstable.moc"
