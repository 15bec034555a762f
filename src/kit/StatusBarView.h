#pragma once

#include "StatusPaneLook.h"

#include <QHash>
#include <QPointer>
#include <QStatusBar>

class QLabel;

namespace kit {

class DeferredRebuild;
class ImageManager;
class StatusBar;
class StatusBarPane;
class StatusPaneWidget;

// Draws the command bars' status bar as a one-line row of panes; the first pane takes the
// spare width.
class StatusBarView : public QStatusBar {
    Q_OBJECT
public:
    StatusBarView(StatusBar* bar, const ImageManager* icons, QWidget* parent = nullptr);

    void rebuild();
    StatusPaneWidget* paneWidget(qint32 id) const;
    // Dresses the bar and its panes in a style library's sheet; an empty sheet is the plain look.
    void setStyleSheetLook(const QString& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paneChanged(StatusBarPane* pane);
    // What the carried sheet gives the panes; empty without one.
    StatusPaneLook look() const;

    StatusBar* model;
    const ImageManager* imageManager;
    DeferredRebuild* pendingRebuild = nullptr;
    QWidget* row = nullptr;
    QHash<const StatusBarPane*, QPointer<StatusPaneWidget>> panes;
    // A hidden bar that carries the sheet in place of this one, with a label that shows what
    // the sheet makes of the panes' texts.
    QStatusBar* sheetCarrier = nullptr;
    QLabel* labelProbe = nullptr;
};

} // namespace kit
