#pragma once

#include <QByteArrayView>
#include <QString>

namespace kit {

// True when the bytes can be a style sheet's text: no NUL byte in them and no executable's "MZ"
// header in front.
bool IsStyleSheetText(QByteArrayView bytes);

// True when Qt takes the sheet as it takes a widget's own sheet. Qt has no public parser and
// tells of a sheet it refuses only by a warning, so the sheet is given to a throwaway widget
// once and that warning is caught here instead of being printed. Needs the QApplication.
bool QtParsesStyleSheet(const QString& sheet);

} // namespace kit
