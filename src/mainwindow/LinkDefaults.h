#pragma once

#include <QString>

// What the side panel's links show and open when the string table lacks their texts.
namespace LinkDefaults {

// The caption of the site link at the foot of the board.
inline const QString WebSite = QStringLiteral("https://www.karnelo.com");
// The address behind the web-application link of the side panel.
inline const QString WebApplicationSite = QStringLiteral("https://www.karnelo.com/Tendro");

} // namespace LinkDefaults
