#pragma once

#include <QString>

class QXmlStreamReader;

namespace ProgramData {

// The text of the element the reader stands on, the texts of the elements inside it included,
// as QXmlStreamReader::readElementText(IncludeChildElements) gives it; read in a loop rather
// than by recursion, so that no depth of nesting in a reply can exhaust the stack. The reader is
// left on the element's end (or on the error).
QString ReadElementText(QXmlStreamReader& reader);

} // namespace ProgramData
