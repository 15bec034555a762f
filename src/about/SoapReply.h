#pragma once

#include <QString>

// Finding the operation's result, or the fault, in the service's reply.
namespace ProgramData {

struct SoapReply {
    enum class Kind {
        Result,  // text: the result element's content, as it stands in the reply
        Fault,   // text: the fault's code and string
        Missing, // not well-formed, or neither a result nor a fault
    };
    Kind kind = Kind::Missing;
    QString text;
};

// Reads the whole reply as XML and takes the first element named GetDatiProgrammiResult
// whatever its prefix or attributes; a reply that is not well-formed or holds a document type
// declaration counts as missing.
SoapReply LocateDatiProgrammiResult(const QString& reply);

} // namespace ProgramData
