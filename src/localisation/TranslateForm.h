#pragma once

class QWidget;

namespace Module_Language {

// The appearance number the kit controls receive; 0 at start, set by the visual style.
inline int CurrentAppearance = 0;

// Sets the texts of a window's controls from the ids they carry in their "Tag" property (or,
// for some kinds, in their caption); with applyStyle, then gives the kit controls the current
// appearance.
void TranslateForm(QWidget* form, bool applyStyle);
void ApplyControlStyle(QWidget* form);
// Grids need no translation here; the hook leaves the grid as it is.
void TranslateGrid(QWidget* grid);

} // namespace Module_Language
