#pragma once

#include <QString>

// The news box's rules, apart from its widget.
namespace NewsText {

// The most of news.txt that is read and shown; a longer download is refused.
constexpr qint64 MaxBytes = 256 * 1024;

// The news address: the base text, the language code and ".txt". Empty when the code holds
// anything but letters, digits and blanks, or the result is no absolute http or https address.
QString NewsAddress(const QString& base, const QString& languageCode);
// Every line of the text followed by CR LF, the last one included.
QString JoinLines(const QString& text);
// The box gets a vertical scroll bar when its text is longer than this.
constexpr int ScrollBarAfter = 70;

} // namespace NewsText
