#pragma once

#include <QHash>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace kit {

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

protected:
    bool event(QEvent* event) override;

private:
    void paneChanged(StatusBarPane* pane);

    StatusBar* model;
    const ImageManager* imageManager;
    QTimer rebuildTimer;
    QWidget* row = nullptr;
    QHash<const StatusBarPane*, QPointer<StatusPaneWidget>> panes;
};

} // namespace kit
