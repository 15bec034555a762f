/*
 * Checks the structure of a compiled help file held in memory and returns its directory entries,
 * or no value and a reason at the first inconsistency. readChmLayout() drives the steps:
 * readDirectory() finds the chunks, readChunk() parses them, indexIsTree() and listingChain()
 * check how they link, and the object ranges and compression tables come last. Later steps read
 * without bounds tests of their own where an earlier one has settled the range, so the order
 * matters. Ranges are compared by subtracting from a known limit rather than by adding untested
 * numbers, which could wrap around. Nothing is decompressed here.
 */
#include "ChmLayout.h"

#include <QtEndian>

namespace platform {

namespace {

// A version 2 header ends at 88 (0x58), after the directory's offset and length. Version 3 adds
// the 64-bit content offset at 88, which makes 96 (0x60).
constexpr qsizetype ItsfV2Length = 0x58;
constexpr qsizetype ItsfV3Length = 0x60;
constexpr qsizetype ItspLength = 0x54;
constexpr qsizetype PmglHeader = 20;
constexpr qsizetype PmgiHeader = 8;
constexpr quint64 MaxPathLength = 512;
// Larger than both chunk headers, so that taking PmglHeader or PmgiHeader from a block length in
// readChunk() cannot go below zero.
constexpr quint64 MinBlockLength = 64;
constexpr quint64 MaxBlockLength = 1 << 20;
constexpr quint64 LzxFrame = 0x8000;
// The decompressor takes at most this much compressed data for one frame.
constexpr quint64 MaxCompressedFrame = LzxFrame + 6144;
// Control data the library reads into a fixed buffer of this size.
constexpr quint64 MaxControlData = 0x1000;
// The last fixed field read from the table is the 64-bit frame size at 32, ending at 40 (0x28).
constexpr quint64 ResetTableHeader = 0x28;

const QByteArray ContentPath = "::DataSpace/Storage/MSCompressed/Content";
const QByteArray ControlDataPath = "::DataSpace/Storage/MSCompressed/ControlData";
const QByteArray ResetTablePath = "::DataSpace/Storage/MSCompressed/Transform/"
                                  "{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/InstanceData/ResetTable";

// Bounds-checked little-endian reads over the file.
class Reader {
public:
    // Only a reference is kept, so the byte array has to outlive the reader.
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool has(quint64 offset, quint64 length) const {
        const quint64 size = quint64(m_bytes.size());
        // The sum of offset and length is never formed, since it could wrap. With 100 bytes,
        // offset 96 and length 4 pass because 4 <= 100 - 96; length 5 fails.
        return offset <= size && length <= size - offset;
    }
    // Callers check has() first; reading byte by byte keeps the compiler from seeing a read past
    // the one-byte buffer of an empty array.
    quint32 u32(quint64 offset) const { return quint32(little(offset, 4)); }
    quint64 u64(quint64 offset) const { return little(offset, 8); }
    // Includes its own has() test, so near the end of the file it answers false instead of reading
    // on.
    bool tag(quint64 offset, const char* fourBytes) const {
        return has(offset, 4) && m_bytes.mid(qsizetype(offset), 4) == fourBytes;
    }
    uchar byte(quint64 offset) const { return uchar(m_bytes.at(qsizetype(offset))); }
    QByteArray bytes(quint64 offset, quint64 length) const {
        return m_bytes.mid(qsizetype(offset), qsizetype(length));
    }

private:
    quint64 little(quint64 offset, int width) const {
        quint64 value = 0;
        // Goes from the highest byte down: the bytes 34 12 00 00 give 0x1234.
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | byte(offset + quint64(i));
        return value;
    }

    const QByteArray& m_bytes;
};

// A variable-length number of a directory entry: seven bits a byte, high bit set on all but
// the last. Fails past end or beyond 64 bits.
bool readEncint(const Reader& r, quint64& at, quint64 end, quint64& value) {
    value = 0;
    // Nine bytes carry at most 63 bits, so the shift loses none. The bytes 0x82 0x05 give 2 * 128
    // + 5 = 261. On success at is never past end, which lets callers subtract it from their limit.
    for (int count = 0; count < 9; ++count) {
        if (at >= end)
            return false;
        const uchar b = r.byte(at++);
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80))
            return true;
    }
    return false;
}

struct Directory {
    quint64 offset = 0; // first chunk
    quint64 blockLength = 0;
    quint64 blocks = 0;
    // Signed, because a negative value in the file means there is no such chunk.
    qint64 indexRoot = -1;
    qint64 indexHead = 0;
};

// One parsed block of the directory. Listing chunks fill entries and next, index chunks fill
// children. An unused chunk keeps the defaults, so indexIsTree() sees no children in it and
// listingChain() skips it.
struct Chunk {
    bool listing = false; // PMGL, else PMGI
    QList<ChmEntry> entries;
    QList<quint64> children;
    qint64 next = -1;
};

// Always returns false, so that a check can set the reason and leave in one statement. The reason
// may be null.
bool fail(QString* reason, const char* text) {
    if (reason)
        *reason = QString::fromLatin1(text);
    return false;
}

// Needs an index below d.blocks: readDirectory() has made sure that this many whole blocks lie in
// the file, so the header fields are read without has().
bool readChunk(const Reader& r, const Directory& d, quint64 index, Chunk& chunk, QString* reason) {
    const quint64 at = d.offset + index * d.blockLength;
    const quint64 end = at + d.blockLength;
    if (r.tag(at, "PMGL")) {
        chunk.listing = true;
        const quint32 freeSpace = r.u32(at + 4);
        // Entries fill the block from its header up to the free space at its end. In a block of
        // 4096 bytes with 100 free they take bytes 20 to 3995; a larger free space than 4076 would
        // put stop before the first entry.
        if (freeSpace > d.blockLength - PmglHeader)
            return fail(reason, "a directory chunk is damaged");
        // The cast to a signed number turns 0xFFFFFFFF into -1, the end of the chain.
        const qint32 next = qint32(r.u32(at + 16));
        chunk.next = next;
        quint64 p = at + PmglHeader;
        const quint64 stop = end - freeSpace;
        while (p < stop) {
            ChmEntry entry;
            quint64 nameLength;
            // The number is read first, then capped, then compared with what is left of the block,
            // so the name cannot run into the free space or the next block.
            if (!readEncint(r, p, stop, nameLength) || nameLength > MaxPathLength ||
                nameLength > stop - p)
                return fail(reason, "a directory entry is damaged");
            entry.path = r.bytes(p, nameLength);
            p += nameLength;
            // The three numbers follow each other in the file; || evaluates from left to right and
            // so keeps them in that order.
            if (!readEncint(r, p, stop, entry.section) || !readEncint(r, p, stop, entry.start) ||
                !readEncint(r, p, stop, entry.length))
                return fail(reason, "a directory entry is damaged");
            chunk.entries.append(entry);
        }
        return true;
    }
    if (r.tag(at, "PMGI")) {
        const quint32 freeSpace = r.u32(at + 4);
        if (freeSpace > d.blockLength - PmgiHeader)
            return fail(reason, "an index chunk is damaged");
        quint64 p = at + PmgiHeader;
        const quint64 stop = end - freeSpace;
        while (p < stop) {
            quint64 nameLength, child;
            if (!readEncint(r, p, stop, nameLength) || nameLength > MaxPathLength ||
                nameLength > stop - p)
                return fail(reason, "an index entry is damaged");
            // The name is skipped, as only the links between chunks are checked here.
            p += nameLength;
            // This limit lets indexIsTree() use child numbers as list positions without testing
            // them again.
            if (!readEncint(r, p, stop, child) || child >= d.blocks)
                return fail(reason, "an index entry is damaged");
            chunk.children.append(child);
        }
        return true;
    }
    return true; // An unused chunk: nothing refers to it unless a check below says so.
}

bool readDirectory(const Reader& r, quint64 fileSize, Directory& d, quint64& dataOffset,
                   QString* reason) {
    // The length test covers the fixed fields up to byte 88 that are read below; version 3 tests
    // its longer header separately.
    if (!r.tag(0, "ITSF") || !r.has(0, ItsfV2Length))
        return fail(reason, "it is not a compiled help file");
    const quint32 version = r.u32(4);
    const quint32 headerLength = r.u32(8);
    if ((version != 2 && version != 3) || (version == 2 && headerLength < ItsfV2Length) ||
        (version == 3 && (headerLength < ItsfV3Length || !r.has(0, ItsfV3Length))))
        return fail(reason, "its header is damaged");
    const quint64 dirOffset = r.u64(72);
    const quint64 dirLength = r.u64(80);
    if (!r.has(dirOffset, dirLength) || dirLength < ItspLength)
        return fail(reason, "its directory lies outside the file");
    // Version 2 has no field for this: the content follows the directory, so one at 0x70 with
    // length 0x2000 gives 0x2070. The sum cannot wrap, because has() has accepted the range.
    dataOffset = version == 3 ? r.u64(88) : dirOffset + dirLength;
    if (dataOffset > fileSize)
        return fail(reason, "its content lies outside the file");

    // The header length must be exactly 84, as the first chunk is located with that constant
    // below.
    if (!r.tag(dirOffset, "ITSP") || r.u32(dirOffset + 4) != 1 ||
        r.u32(dirOffset + 8) != ItspLength)
        return fail(reason, "its directory header is damaged");
    d.blockLength = r.u32(dirOffset + 16);
    d.indexRoot = qint32(r.u32(dirOffset + 28));
    d.indexHead = qint32(r.u32(dirOffset + 32));
    d.blocks = r.u32(dirOffset + 44);
    d.offset = dirOffset + ItspLength;
    // Dividing avoids a product of two numbers from the file. A directory of 12372 bytes leaves
    // 12288 after its header, enough for 3 blocks of 4096. The test on blockLength comes first and
    // keeps the divisor from being zero.
    if (d.blockLength < MinBlockLength || d.blockLength > MaxBlockLength || d.blocks == 0 ||
        d.blocks > (dirLength - ItspLength) / d.blockLength)
        return fail(reason, "its directory header is damaged");
    // Without an index root the walk in indexIsTree() starts at the head chunk. A negative head is
    // caught by the next test before the root is compared as unsigned.
    if (d.indexRoot < 0)
        d.indexRoot = d.indexHead;
    if (d.indexHead < 0 || quint64(d.indexHead) >= d.blocks || quint64(d.indexRoot) >= d.blocks)
        return fail(reason, "its directory header is damaged");
    return true;
}

// Index chunks lead to listing chunks and never back to themselves.
bool indexIsTree(const QList<Chunk>& chunks, quint64 root) {
    // A depth-first walk with a stack of its own, so a deep index cannot exhaust the call stack.
    // position holds, for each chunk on the path, the next child to visit. The root must be a
    // valid chunk number.
    QList<int> state(chunks.size(), 0); // 0 new, 1 on the path, 2 done
    QList<quint64> stack{root};
    QList<qsizetype> position{0};
    state[qsizetype(root)] = 1;
    while (!stack.isEmpty()) {
        const Chunk& chunk = chunks[qsizetype(stack.last())];
        if (position.last() >= chunk.children.size()) {
            state[qsizetype(stack.last())] = 2;
            stack.removeLast();
            position.removeLast();
            continue;
        }
        // The position moves on before the child is entered, so the walk resumes with the next
        // sibling when it returns.
        const quint64 child = chunk.children[position.last()++];
        // Only a child still on the current path closes a loop. With 0 leading to 1 and 2, and 1
        // to 2, chunk 2 is done when met again and is passed over; if 2 led back to 0, the index
        // would be refused.
        if (state[qsizetype(child)] == 1)
            return false;
        if (state[qsizetype(child)] == 0) {
            state[qsizetype(child)] = 1;
            stack.append(child);
            position.append(0);
        }
    }
    return true;
}

// The entries of every listing chunk, in the order of their chain. The header's first-chunk
// field is not trusted for where the chain starts (some compilers write 1 for a chain that starts
// at 0): the chain starts at the one listing chunk that no other names as its next, and must pass
// through every listing chunk once, ending at -1.
std::optional<QList<ChmEntry>> listingChain(const QList<Chunk>& chunks) {
    QList<bool> named(chunks.size(), false);
    qsizetype listings = 0;
    for (const Chunk& chunk : chunks) {
        if (!chunk.listing)
            continue;
        ++listings;
        // A next chunk must exist and be a listing chunk itself; -1 is the only negative value
        // accepted.
        if (chunk.next < -1 || chunk.next >= chunks.size() ||
            (chunk.next >= 0 && !chunks[qsizetype(chunk.next)].listing))
            return std::nullopt;
        if (chunk.next >= 0) {
            if (named[qsizetype(chunk.next)])
                return std::nullopt; // two chunks lead to the same one
            named[qsizetype(chunk.next)] = true;
        }
    }
    qint64 head = -1;
    for (qsizetype i = 0; i < chunks.size(); ++i) {
        // With next values 1, 2, -1 the chunks 1 and 2 are named and 0 is the head. A second
        // unnamed chunk would mean two separate chains.
        if (chunks[i].listing && !named[i]) {
            if (head != -1)
                return std::nullopt;
            head = i;
        }
    }
    QList<ChmEntry> entries;
    qsizetype visited = 0;
    // Counting the chunks finds rings apart from the chain: if 0 ends at once while 1 and 2 name
    // each other, one of three is visited. If all the chunks form rings, there is no head and the
    // loop does not run.
    for (qint64 at = head; at != -1 && visited <= listings; at = chunks[qsizetype(at)].next) {
        entries += chunks[qsizetype(at)].entries;
        ++visited;
    }
    if (head == -1 || visited != listings)
        return std::nullopt;
    return entries;
}

// The first match wins, and case is ignored. The pointer leads into the given list and holds only
// while that list is unchanged.
const ChmEntry* findEntry(const QList<ChmEntry>& entries, const QByteArray& path) {
    for (const ChmEntry& e : entries) {
        if (e.path.compare(path, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

bool checkCompression(const Reader& r, quint64 dataOffset, const QList<ChmEntry>& entries,
                      QString* reason) {
    bool compressedObjects = false;
    // Only non-empty objects in section 1 need the compression tables, so a file without them
    // passes even when the tables are absent.
    for (const ChmEntry& e : entries)
        compressedObjects = compressedObjects || (e.section == 1 && e.length > 0);
    if (!compressedObjects)
        return true;
    const ChmEntry* content = findEntry(entries, ContentPath);
    const ChmEntry* control = findEntry(entries, ControlDataPath);
    const ChmEntry* table = findEntry(entries, ResetTablePath);
    // The three objects must be stored uncompressed: they are needed before anything can be
    // decompressed, and the caller has checked the ranges of section 0 against the file.
    if (!content || !control || !table || content->section != 0 || control->section != 0 ||
        table->section != 0)
        return fail(reason, "its compressed section is missing");

    if (control->length < 0x18 || control->length > MaxControlData ||
        !r.tag(dataOffset + control->start + 4, "LZXC"))
        return fail(reason, "its compression parameters are damaged");
    const quint64 c = dataOffset + control->start;
    const quint32 version = r.u32(c + 8);
    quint64 resetInterval = r.u32(c + 12);
    quint64 windowSize = r.u32(c + 16);
    const quint64 windowsPerReset = r.u32(c + 20);
    // Version 2 counts in units of 0x8000 bytes, version 1 in bytes. A stored window size of 2
    // becomes 65536; the 64-bit variables hold the product of any 32-bit value.
    if (version == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    } else if (version != 1) {
        return fail(reason, "its compression parameters are damaged");
    }
    // The decompressor knows windows of 2^15 to 2^21 bytes.
    const bool powerOfTwo = windowSize != 0 && (windowSize & (windowSize - 1)) == 0;
    // The window size is tested before it is used as a divisor. For a window and a reset interval
    // of 65536 each, the interval is 2 half windows, which is a whole number as required.
    if (!powerOfTwo || windowSize < (1u << 15) || windowSize > (1u << 21) || resetInterval == 0 ||
        resetInterval % (windowSize / 2) != 0 || windowsPerReset == 0 ||
        resetInterval / (windowSize / 2) * windowsPerReset > 0xFFFFFFFFu)
        return fail(reason, "its compression parameters are damaged");

    const quint64 t = dataOffset + table->start;
    if (table->length < ResetTableHeader)
        return fail(reason, "its reset table is damaged");
    const quint64 blockCount = r.u32(t + 4);
    const quint64 tableOffset = r.u32(t + 12);
    const quint64 uncompressed = r.u64(t + 16);
    const quint64 compressed = r.u64(t + 24);
    const quint64 frame = r.u64(t + 32);
    // The table offset is tested before it is subtracted, and each block takes 8 bytes. Three
    // blocks allow at most 98304 uncompressed bytes.
    if (r.u32(t) != 2 || frame != LzxFrame || blockCount == 0 || tableOffset > table->length ||
        blockCount > (table->length - tableOffset) / 8 || compressed > content->length ||
        uncompressed > blockCount * LzxFrame)
        return fail(reason, "its reset table is damaged");
    quint64 previous = 0;
    // Each entry is where a frame starts in the compressed data: the first at 0, none before its
    // predecessor, and none more than 38912 bytes after it.
    for (quint64 i = 0; i < blockCount; ++i) {
        const quint64 at = r.u64(t + tableOffset + i * 8);
        if ((i == 0 && at != 0) || at < previous || at - previous > MaxCompressedFrame ||
            at > compressed)
            return fail(reason, "its reset table is damaged");
        previous = at;
    }
    // The last frame has no entry after it; it runs to the end of the compressed data and is
    // measured here.
    if (compressed - previous > MaxCompressedFrame)
        return fail(reason, "its reset table is damaged");

    for (const ChmEntry& e : entries) {
        // Positions in section 1 count in the decompressed data, so the limit is the uncompressed
        // length and not the file size.
        if (e.section == 1 && (e.start > uncompressed || e.length > uncompressed - e.start))
            return fail(reason, "an object lies outside the compressed section");
    }
    return true;
}

} // namespace

std::optional<QList<ChmEntry>> readChmLayout(const QByteArray& file, QString* reason) {
    const Reader r(file);
    Directory d;
    quint64 dataOffset = 0;
    if (!readDirectory(r, quint64(file.size()), d, dataOffset, reason))
        return std::nullopt;

    // readDirectory() has limited the number of blocks to what fits in the file, so a damaged
    // count cannot ask for an outsized list.
    QList<Chunk> chunks(qsizetype(d.blocks));
    for (quint64 i = 0; i < d.blocks; ++i) {
        if (!readChunk(r, d, i, chunks[qsizetype(i)], reason))
            return std::nullopt;
    }
    if (!indexIsTree(chunks, quint64(d.indexRoot))) {
        fail(reason, "its directory index loops");
        return std::nullopt;
    }

    const std::optional<QList<ChmEntry>> entries = listingChain(chunks);
    if (!entries) {
        fail(reason, "its directory chain is damaged");
        return std::nullopt;
    }

    const quint64 fileSize = quint64(file.size());
    for (const ChmEntry& e : *entries) {
        // Positions in section 0 count from dataOffset, which readDirectory() has kept within the
        // file, so the subtraction cannot wrap. This has to run before checkCompression(), which
        // reads the control data and reset table relying on these ranges.
        if (e.section == 0 &&
            (e.start > fileSize - dataOffset || e.length > fileSize - dataOffset - e.start)) {
            fail(reason, "an object lies outside the file");
            return std::nullopt;
        }
    }
    if (!checkCompression(r, dataOffset, *entries, reason))
        return std::nullopt;
    return entries;
}

} // namespace platform
