#pragma once

#include "platform/CodePages.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// The text of a file written by the collection's programs, decided line by line: a line that is
// valid UTF-8 is read as UTF-8, any other in the Windows code page given (that of the file's
// language), so that one stray byte garbles only its own line. A leading byte-order mark is
// dropped; CR LF, a lone CR and a lone LF end a line and are kept as they stand.
QString decodeText(const QByteArray& bytes, int codePage = WesternCodePage);

// The lines of text; CR LF, a lone CR and a lone LF each end a line. A line end at the very end
// of the text starts no further line. The views point into text.
std::vector<QStringView> splitLines(QStringView text);

} // namespace platform
