#pragma once

#include "ControlList.h"
#include "Options.h"

#include <QObject>
#include <QString>

namespace kit {

// Where a bar stands; Popup bars open as menus at the pointer.
enum class BarPosition { Top = 0, Popup = 5 };

// Dock flag: the bar is stretched over the window's full width.
constexpr int FlagStretched = 64;

// A bar of controls: a menu bar, a popup menu, or (as RibbonBar) the ribbon.
class CommandBar : public QObject {
    Q_OBJECT
public:
    CommandBar(CommandBars* owner, const QString& name, BarPosition position, QObject* parent);

    CommandBars* owner() const { return bars; }
    QString name() const { return barName; }
    BarPosition position() const { return barPosition; }
    ControlList* controls() const { return list; }
    virtual CommandBarControl* findControl(qint32 id) const;

    int dockFlags() const { return docking; }
    void setDockFlags(int flags) { docking = flags; }
    Options& options() { return barOptions; }
    const Options& options() const { return barOptions; }

    // Opens the bar as a popup menu at the pointer; a choice raises the execute event.
    void showPopup();

private:
    CommandBars* bars;
    QString barName;
    BarPosition barPosition;
    ControlList* list;
    int docking = 0;
    Options barOptions;
};

} // namespace kit
