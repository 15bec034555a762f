#pragma once

#include "platform/HelpViewer.h"

#include <QLabel>

namespace platform {

// A small frameless window with a pop-up's text, placed with its top centre at the given point;
// it closes at the next click.
class HelpPopupWindow : public QLabel {
    Q_OBJECT
public:
    HelpPopupWindow(const QString& text, const HelpPopup& popup, QWidget* parent = nullptr);

    // The font that a pop-up's font text ("Tahoma, 9, ascii, Bold Underline") describes.
    static QFont fontFromText(const QString& fontText);
};

} // namespace platform
