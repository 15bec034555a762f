#pragma once

#include <QVariant>
#include <optional>

// How form translation reads a text id out of a control's tag or caption.
namespace Module_Language {

// n rounded to the nearest integer, halves to even; none when outside the 32-bit range.
std::optional<qint32> RoundToInt32(double n);
// The id a tag names: its leading number (comma or point as separator) when that is above 0,
// rounded halves to even. None when the number is 0 or less, or does not fit 32 bits.
std::optional<qint32> TagTextId(const QVariant& tag);
// A list-view header's tag converted straight to a 16-bit integer in the user's number format;
// none when the text is no number or does not fit.
std::optional<qint16> HeaderTextId(const QString& tag);

} // namespace Module_Language
