#include "about/ProgramRecord.h"

#include "about/VersionNumbers.h"
#include "about/XmlElementText.h"
#include "core/FourPartVersion.h"

#include <QXmlStreamReader>
#include <optional>

namespace ProgramData {

namespace {

// What one program element gave, before it is known to be complete.
struct PendingRecord {
    ProgramRecord record;
    std::optional<qint16> id;
    std::optional<quint32> version[4];
    bool unreadable = false;
};

template <typename T> void setNumber(std::optional<T>& field, std::optional<T> value, bool& bad) {
    if (!value)
        bad = true;
    field = value;
}

void setField(PendingRecord& p, QStringView name, const QString& text) {
    static const QLatin1String versionNames[4] = {
        QLatin1String("V1_Major"), QLatin1String("V2_Minor"), QLatin1String("V3_Build"),
        QLatin1String("V4_Revision")};
    if (name == QLatin1String("ID")) {
        setNumber(p.id, ReadProgramId(text), p.unreadable);
    } else if (name == QLatin1String("Nome")) {
        p.record.Nome = text;
    } else if (name == QLatin1String("DataAgg")) {
        p.record.DataAgg = text;
    } else if (name == QLatin1String("URL")) {
        p.record.URL = text;
    } else if (name == QLatin1String("URLFullDownload")) {
        p.record.URLFullDownload = text;
    } else {
        for (int i = 0; i < 4; ++i)
            if (name == versionNames[i])
                setNumber(p.version[i], core::FourPartVersion::readPart(text), p.unreadable);
    }
}

std::optional<ProgramRecord> complete(const PendingRecord& p) {
    if (p.unreadable || !p.id)
        return std::nullopt;
    for (const auto& part : p.version)
        if (!part)
            return std::nullopt;
    ProgramRecord r = p.record;
    r.ID = *p.id;
    r.V1_Major = *p.version[0];
    r.V2_Minor = *p.version[1];
    r.V3_Build = *p.version[2];
    r.V4_Revision = *p.version[3];
    return r;
}

} // namespace

QList<ProgramRecord> ReadProgramRecords(const QString& document) {
    // No document type declaration anywhere, not even inside an element (the reader takes one
    // there too): it could only bring entities in.
    // Prefixed names are kept whole, so "a:ID" is no field of ours.
    QXmlStreamReader scan(document);
    scan.setNamespaceProcessing(false);
    while (!scan.atEnd())
        if (scan.readNext() == QXmlStreamReader::DTD)
            return {};
    QXmlStreamReader reader(document);
    reader.setNamespaceProcessing(false);
    QList<ProgramRecord> records;
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    if (!reader.isStartElement())
        return {};
    while (reader.readNextStartElement()) {
        PendingRecord pending;
        while (reader.readNextStartElement()) {
            const QString name = reader.qualifiedName().toString();
            setField(pending, name, ReadElementText(reader));
        }
        if (const auto record = complete(pending))
            records.append(*record);
    }
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        return {};
    return records;
}

} // namespace ProgramData
