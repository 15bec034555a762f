#pragma once

#include "StatusPaneLook.h"

#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;

namespace kit {

class ImageManager;
class StatusBarPane;

// Draws one status-bar pane: its icon and text, or the widget it hosts. A click raises the
// status bar's pane-click event.
class StatusPaneWidget : public QWidget {
    Q_OBJECT
public:
    StatusPaneWidget(StatusBarPane* pane, const ImageManager* icons,
                     const StatusPaneLook& look = {}, QWidget* parent = nullptr);

    StatusBarPane* pane() const { return model; }
    void refresh();
    void setLook(const StatusPaneLook& look);
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // First, as the labels made in the constructor already send the pane events.
    StatusPaneLook styled;
    QPointer<StatusBarPane> model;
    const ImageManager* imageManager;
    QLabel* iconLabel;
    QLabel* textLabel;
    bool hovered = false;
    std::optional<int> shownWidth;
    std::optional<bool> shownButton;
};

} // namespace kit
