#include "WindowsTable.h"

#include "HelpText.h"

#include <QtEndian>

namespace platform {

namespace {

// #WINDOWS: a count of entries and the size of one, then the entries, each a window type as
// the help compiler stores it, whose names are offsets into #STRINGS.
constexpr qsizetype HeaderSize = 8;
constexpr qsizetype TypeNameField = 0x08;
constexpr qsizetype ContentsField = 0x60;
constexpr qsizetype IndexField = 0x64;

// The #STRINGS offset in a field of an entry; 0, which names nothing, when the entry is too short
// to hold the field.
quint32 offsetField(QByteArrayView entry, qsizetype field) {
    if (field + 4 > entry.size())
        return 0;
    return qFromLittleEndian<quint32>(entry.data() + field);
}

QString nameField(QByteArrayView entry, qsizetype field, QByteArrayView strings, int codePage) {
    const quint32 offset = offsetField(entry, field);
    return offset == 0 ? QString() : zeroTerminatedText(strings, qsizetype(offset), codePage);
}

} // namespace

WindowFiles readDefaultWindowFiles(QByteArrayView windows, QByteArrayView strings,
                                   const QString& defaultWindow, int codePage) {
    if (windows.size() < HeaderSize)
        return {};
    const quint32 count = qFromLittleEndian<quint32>(windows.data());
    const qsizetype entrySize = qFromLittleEndian<quint32>(windows.data() + 4);
    if (entrySize == 0)
        return {};
    // A count larger than the object holds is cut to the whole entries present.
    const qsizetype entries = qMin<qsizetype>(count, (windows.size() - HeaderSize) / entrySize);
    if (entries == 0)
        return {};
    const auto entryAt = [&](qsizetype i) {
        return windows.sliced(HeaderSize + i * entrySize, entrySize);
    };
    QByteArrayView chosen = entryAt(0);
    if (!defaultWindow.isEmpty()) {
        for (qsizetype i = 0; i < entries; ++i) {
            const QByteArrayView entry = entryAt(i);
            // Window names are typed by hand in the project and in calls (">Main"): their case
            // may differ.
            if (nameField(entry, TypeNameField, strings, codePage)
                    .compare(defaultWindow, Qt::CaseInsensitive) == 0) {
                chosen = entry;
                break;
            }
        }
    }
    return {nameField(chosen, ContentsField, strings, codePage),
            nameField(chosen, IndexField, strings, codePage)};
}

} // namespace platform
