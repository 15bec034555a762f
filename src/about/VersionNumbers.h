#pragma once

#include <QString>
#include <optional>

// Reading the program numbers of the program-data service.
namespace ProgramData {

// An optional "-" and decimal digits (blanks around them allowed), -32768..32767.
std::optional<qint16> ReadProgramId(QStringView text);

} // namespace ProgramData
