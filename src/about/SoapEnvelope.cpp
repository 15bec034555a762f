#include "about/SoapEnvelope.h"

namespace ProgramData {

namespace {
const QString Operation = QStringLiteral("GetDatiProgrammi");
} // namespace

QString GetDatiProgrammiEnvelope(const QString& serviceNamespace) {
    // The namespace comes from the settings: escaped so that it stays one attribute value.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope"
                          " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                          " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                          " xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<soap:Body>") +
           QStringLiteral("<") + Operation + QStringLiteral(" xmlns=\"") +
           serviceNamespace.toHtmlEscaped() + QStringLiteral("\" />") +
           QStringLiteral("</soap:Body></soap:Envelope>");
}

QString GetDatiProgrammiAction(const QString& serviceNamespace) {
    return serviceNamespace + Operation;
}

} // namespace ProgramData
