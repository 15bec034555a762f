#pragma once

#include <QString>

namespace kit {
class CommandBars;
class RibbonBar;
class StyleLibrary;
} // namespace kit
struct RunState;

// The visual style the collection's programs share: Style.txt in the styles folder names a
// style, which chooses the command bars' theme, a style library with its colour variant and the
// kit controls' appearance number (CurrentAppearance).
namespace VisualStyle {

// Reads the style once and applies it. ribbon may be null; an empty stylesFolder means the
// shared one beside launcherFolder. A missing, empty or unreadable Style.txt counts as ID_NONE; a
// style library that holds no style sheet counts as missing.
// Sets run.CurrentAppearance.
void LoadVisualStyle(kit::CommandBars* bars, kit::RibbonBar* ribbon, const QString& iconPath,
                     const QString& stylesFolder, const QString& launcherFolder, RunState& run);
// library: the style library as loaded from its path with the row's ini name.
void ApplyVisualStyle(kit::CommandBars* bars, int theme, const QString& iconPath,
                      kit::StyleLibrary library);

} // namespace VisualStyle
