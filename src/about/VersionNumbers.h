#pragma once

#include <QString>
#include <array>
#include <optional>

// Reading the numbers of the program-data service and of four-part versions.
namespace ProgramData {

// Major, minor, build and revision, each unsigned.
using FourPartVersion = std::array<quint32, 4>;

// Decimal digits only (blanks around them allowed), 0..4294967295.
std::optional<quint32> ReadVersionPart(QStringView text);
// An optional "-" and decimal digits (blanks around them allowed), -32768..32767.
std::optional<qint16> ReadProgramId(QStringView text);
// Four numbers joined by "."; parts after the fourth are ignored.
std::optional<FourPartVersion> ReadFourPartVersion(const QString& text);
// The four numbers in decimal joined by ".".
QString FourPartVersionText(const FourPartVersion& version);

} // namespace ProgramData
