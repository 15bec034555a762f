#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace kit {

// What a style library's sheet gives the panes, read off a hidden bar that carries the sheet: the
// colours of a label in the bar and the widget whose style the panes' tooltips take. A box that
// a pane hosts carries the sheet itself. Empty, the panes have the plain look.
struct StatusPaneLook {
    QPointer<QWidget> tipStyle;
    std::optional<QPalette> label;
    QString sheet;
};

} // namespace kit
