#pragma once

#include <QString>

// The SOAP 1.1 request of the program-data service's one operation, GetDatiProgrammi.
namespace ProgramData {

// The whole request text: declaration, envelope, body and the empty operation element in the
// service's namespace, with no white space between the pieces.
QString GetDatiProgrammiEnvelope(const QString& serviceNamespace);
// The SOAPAction value: the namespace immediately followed by the operation's name.
QString GetDatiProgrammiAction(const QString& serviceNamespace);

} // namespace ProgramData
