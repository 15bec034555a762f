#pragma once

class QWidget;
struct RunState;

namespace Module_Language {

// Sets the texts of a window's controls from the ids they carry in their "Tag" property (or,
// for some kinds, in their caption); with applyStyle, then gives the kit controls the current
// appearance (run.CurrentAppearance).
void TranslateForm(QWidget* form, const RunState& run, bool applyStyle);
void ApplyControlStyle(QWidget* form, const RunState& run);
// Grids need no translation here; the hook leaves the grid as it is.
void TranslateGrid(QWidget* grid);

} // namespace Module_Language
