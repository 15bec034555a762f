#pragma once

#include <QHash>
#include <QPointer>
#include <QStatusBar>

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

private:
    void paneChanged(StatusBarPane* pane);

    StatusBar* model;
    const ImageManager* imageManager;
    DeferredRebuild* pendingRebuild = nullptr;
    QWidget* row = nullptr;
    QHash<const StatusBarPane*, QPointer<StatusPaneWidget>> panes;
};

} // namespace kit
