#pragma once

#include <QString>

// The two lines the splash fills at load, apart from the window so that tables reach them.
namespace SplashTexts {

// The application title, trimmed and cut before its first "*", a blank and the major version.
QString TitleLine(const QString& appTitle, int major);
// "ID:<code> - V:<major>.<minor>.<build>.<revision>"; empty when the product code is empty, and
// then the line is hidden.
QString IdentificationLine(const QString& productCode, int major, int minor, int build,
                           int revision);

} // namespace SplashTexts
