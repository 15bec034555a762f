#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// The text of a file written by the collection's programs: valid UTF-8 (a leading byte-order
// mark dropped) is read as UTF-8, anything else as Windows-1252.
QString decodeText(const QByteArray& bytes);

// The lines of text; CR LF, a lone CR and a lone LF each end a line. A line end at the very end
// of the text starts no further line. The views point into text.
std::vector<QStringView> splitLines(QStringView text);

} // namespace platform
