#include "about/SoapReply.h"

#include "about/XmlElementText.h"

#include <QXmlStreamReader>

namespace ProgramData {

namespace {

const QString SoapEnvelopeNamespace = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

// Reads the fault element the reader stands on: "code - string", either part may be missing.
QString readFault(QXmlStreamReader& reader) {
    QString code;
    QString description;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("faultcode"))
            code = ReadElementText(reader).trimmed();
        else if (reader.name() == QLatin1String("faultstring"))
            description = ReadElementText(reader).trimmed();
        else
            reader.skipCurrentElement();
    }
    if (code.isEmpty() || description.isEmpty())
        return code + description;
    return code + QStringLiteral(" - ") + description;
}

} // namespace

SoapReply LocateDatiProgrammiResult(const QString& reply) {
    QXmlStreamReader reader(reply);
    SoapReply found;
    bool haveAnswer = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.tokenType() == QXmlStreamReader::DTD)
            return {};
        if (haveAnswer || reader.tokenType() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("GetDatiProgrammiResult")) {
            // The offset after a start tag is exact; the end tag is the last "<" before the
            // offset after it. A self-closing element ends where it starts.
            const qint64 start = reader.characterOffset();
            reader.skipCurrentElement();
            const qint64 after = reader.characterOffset();
            const qint64 end =
                after == start ? start : reply.lastIndexOf(QLatin1Char('<'), after - 1);
            found = {SoapReply::Kind::Result, reply.mid(start, end - start)};
            haveAnswer = true;
        } else if (reader.name() == QLatin1String("Fault") &&
                   reader.namespaceUri() == SoapEnvelopeNamespace) {
            found = {SoapReply::Kind::Fault, readFault(reader)};
            haveAnswer = true;
        }
    }
    if (reader.hasError())
        return {};
    return found;
}

} // namespace ProgramData
