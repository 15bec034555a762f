#pragma once

#include "Options.h"
#include "StatusBarPane.h"

#include <QList>
#include <QObject>

namespace kit {

// The command bars' status bar: an ordered row of panes, counted from index 0.
class StatusBar : public QObject {
    Q_OBJECT
public:
    explicit StatusBar(QObject* parent = nullptr);

    bool visible() const { return shown; }
    void setVisible(bool on);

    // Adds a pane with that id at the end and returns it.
    StatusBarPane* addPane(qint32 id);
    int paneCount() const { return panes.size(); }
    StatusBarPane* pane(int index) const;
    StatusBarPane* findPane(qint32 id) const;

    int toolTipStyle() const { return tipStyle; }
    void setToolTipStyle(int style) { tipStyle = style; }
    // The view reads "MinHeight" and "PaneSpacing" (pixels) when it lays the panes out.
    Options& options() { return barOptions; }
    const Options& options() const { return barOptions; }

    // Raises the pane-click event.
    void clickPane(StatusBarPane* pane);
    void notifyPaneChanged(StatusBarPane* pane);

Q_SIGNALS:
    void paneClick(kit::StatusBarPane* pane);
    void paneChanged(kit::StatusBarPane* pane);
    void panesChanged();
    void visibleChanged(bool visible);

private:
    bool shown = false;
    QList<StatusBarPane*> panes;
    int tipStyle = 0;
    Options barOptions;
};

} // namespace kit
