#pragma once

#include "CommandBar.h"
#include "Options.h"
#include "StyleLibrary.h"
#include "Theme.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QRect>
#include <optional>

class QPainter;

namespace kit {

class RibbonBar;
class StatusBar;
class ImageManager;

// The command bars of a window: its bars (menu bar or ribbon, popup bars), the icon set, the
// theme, the status bar and the events the program handles. Views draw it; the model alone is
// enough for the program's logic and its tests.
class CommandBars : public QObject {
    Q_OBJECT
public:
    explicit CommandBars(QObject* parent = nullptr);

    ImageManager* icons() const { return imageManager; }
    void setIcons(ImageManager* manager);

    int theme() const { return visualTheme; }
    void setTheme(int theme);
    Options& options() { return barsOptions; }
    const Options& options() const { return barsOptions; }
    int toolTipStyle() const { return tipStyle; }
    void setToolTipStyle(int style) { tipStyle = style; }

    // The menu bar: a plain bar until a ribbon bar is added, then the ribbon bar.
    CommandBar* activeMenuBar() const { return menuBar; }
    RibbonBar* addRibbonBar(const QString& name);
    // Adds a bar; position Popup gives a popup menu.
    CommandBar* add(const QString& name, BarPosition position);
    // Removes and deletes a bar that add() created.
    void remove(CommandBar* bar);
    const QList<CommandBar*>& bars() const { return barList; }

    // The first control with that id in any bar, nested bars searched.
    CommandBarControl* findControl(qint32 id) const;

    StatusBar* statusBar() const { return status; }

    // The area that the ribbon and the status bar leave free, in the client area's coordinates.
    QRect clientRect() const { return freeArea; }
    void setClientRect(const QRect& rect);
    // Draws the theme's background over rect.
    void paintBackground(QPainter& painter, const QRect& rect) const;

    // The style library in force (the kit's global settings): once one is set it stays, and its
    // colours and style sheet go over every theme.
    void setStyleLibrary(StyleLibrary library);
    const StyleLibrary* styleLibrary() const { return style ? &*style : nullptr; }
    // The colours the views draw with: the theme's, with the style library's over them.
    ThemeColours colours() const;
    // The style library's style sheet for the window, in the current colours; empty without one.
    QString styleSheet() const;
    // Redraws everything in the current theme and style.
    void refreshTheme();
    // The application icon the theme shows; a missing or unreadable file loads none.
    bool loadApplicationIcon(const QString& path, int width, int height);
    QIcon applicationIcon() const { return appIcon; }

    // Raised by views before a control is drawn, so that the program can set its state.
    void raiseUpdate(CommandBarControl* control);
    // Asks the views to draw the controls again (and so to raise update for them).
    void invalidate();
    // Asks the views to lay the bars out again.
    void recalcLayout();

    // Used by the model's own objects.
    void executeControl(CommandBarControl* control);
    void requestPopup(CommandBar* bar);
    void notifyControlChanged(CommandBarControl* control);
    void notifyStructureChanged();

Q_SIGNALS:
    void execute(kit::CommandBarControl* control);
    void update(kit::CommandBarControl* control);
    void resized();
    void popupRequested(kit::CommandBar* bar);
    void controlChanged(kit::CommandBarControl* control);
    void structureChanged();
    void themeChanged(int theme);
    void repaintRequested();
    void layoutRequested();

private:
    ImageManager* imageManager = nullptr;
    int visualTheme = 0;
    int tipStyle = 0;
    Options barsOptions;
    CommandBar* menuBar;
    QList<CommandBar*> barList;
    StatusBar* status;
    QRect freeArea;
    std::optional<StyleLibrary> style;
    // The style's sheet in the current colours, made on first use after the theme or the style
    // changed: every styled part and every menu asks for it.
    mutable std::optional<QString> sheetInColours;
    QIcon appIcon;
};

} // namespace kit
