#pragma once

#include "Theme.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace kit {

// A style library of the kit: a text file holding a Qt style sheet whose colours are written as
// "@Name" (Window, Ribbon, TabRow, Accent, Text, GroupCaption, Hover, Checked, Separator,
// StatusBar, StatusText). The ini file of the same folder picks the colour variant: lines
// "Name=#RRGGBB" give those colours; a colour it leaves out keeps the theme's.
class StyleLibrary {
public:
    // No value when the library cannot be read or holds no style sheet (ReadStyleSheet), so that
    // such a library counts as missing; a missing ini file gives no colours of its own.
    static std::optional<StyleLibrary> load(const QString& libraryPath, const QString& iniName);

    QString libraryPath() const { return library; }
    QString iniName() const { return ini; }
    // The theme's colours with the ini file's colours over them.
    ThemeColours colours(const ThemeColours& theme) const;
    // The style sheet with every "@Name" replaced by its colour.
    QString styleSheet(const ThemeColours& colours) const;

private:
    // A later line of the ini file for the same colour wins.
    void setOverride(QColor ThemeColours::*member, const QColor& colour);

    QString library;
    QString ini;
    QString sheet;
    // The ini file's colours, read once: the views ask for the colours at every paint.
    QList<std::pair<QColor ThemeColours::*, QColor>> overrides;
};

// The style sheet that a style library's bytes hold. No value when they are no text (a NUL byte,
// an executable's header: the control kit's own binary libraries lie in the same folder) or a
// sheet that Qt refuses, which would leave every widget under it unstyled.
std::optional<QString> ReadStyleSheet(const QByteArray& bytes);

// The sheet with every "@Name" of a colour (the longest run of ASCII letters after the "@",
// matched without regard to case) replaced by that colour as "#rrggbb"; any other "@" stays.
QString ExpandColourNames(QStringView sheet, const ThemeColours& colours);

} // namespace kit
