/*
 * Holds the state of a window's command bars and passes changes on to views and program through Qt
 * signals. The setters here store their value before they emit, so a slot that reads back gets the
 * new state. Theme and style library meet in colours(), from which styleSheet() builds its sheet
 * on demand, keeping it until either one changes.
 */
#include "CommandBars.h"

#include "IconFile.h"
#include "RibbonBar.h"
#include "StatusBar.h"
#include "Theme.h"

#include <QPainter>

namespace kit {

CommandBars::CommandBars(QObject* parent)
    : QObject(parent),
      menuBar(new CommandBar(this, QStringLiteral("Menu Bar"), BarPosition::Top, this)),
      status(new StatusBar(this)) {
    barList.append(menuBar);
}

void CommandBars::setIcons(ImageManager* manager) {
    imageManager = manager;
    notifyStructureChanged();
}

void CommandBars::setTheme(int theme) {
    visualTheme = theme;
    // Dropped before the signal: a directly connected slot may ask for styleSheet() at once and
    // would get the old theme's colours.
    sheetInColours.reset();
    Q_EMIT themeChanged(theme);
}

RibbonBar* CommandBars::addRibbonBar(const QString& name) {
    auto* ribbon = new RibbonBar(this, name, this);
    // The old bar leaves the list before it is deleted, so bars() holds no dangling pointer when
    // structureChanged goes out. Pointers taken earlier from activeMenuBar() end here.
    barList.removeOne(menuBar);
    delete menuBar;
    menuBar = ribbon;
    barList.prepend(ribbon);
    notifyStructureChanged();
    return ribbon;
}

CommandBar* CommandBars::add(const QString& name, BarPosition position) {
    auto* bar = new CommandBar(this, name, position, this);
    barList.append(bar);
    return bar;
}

void CommandBars::remove(CommandBar* bar) {
    if (bar == menuBar || !barList.removeOne(bar))
        return;
    // Deletion waits for the event loop, so a bar may be removed while one of its own handlers
    // still runs.
    bar->deleteLater();
}

CommandBarControl* CommandBars::findControl(qint32 id) const {
    for (CommandBar* bar : barList)
        if (CommandBarControl* found = bar->findControl(id))
            return found;
    return nullptr;
}

void CommandBars::setClientRect(const QRect& rect) {
    if (freeArea == rect)
        return;
    freeArea = rect;
    Q_EMIT resized();
}

void CommandBars::paintBackground(QPainter& painter, const QRect& rect) const {
    PaintThemeBackground(painter, rect, colours());
}

void CommandBars::setStyleLibrary(StyleLibrary library) {
    style = std::move(library);
    sheetInColours.reset();
    Q_EMIT themeChanged(visualTheme);
}

ThemeColours CommandBars::colours() const {
    const ThemeColours theme = ColoursForTheme(visualTheme);
    return style ? style->colours(theme) : theme;
}

QString CommandBars::styleSheet() const {
    // An unset optional means not built yet; an empty string is a valid result, so the case
    // without a library is cached too.
    if (!sheetInColours)
        sheetInColours = style ? style->styleSheet(colours()) : QString();
    return *sheetInColours;
}

void CommandBars::refreshTheme() {
    Q_EMIT themeChanged(visualTheme);
}

bool CommandBars::loadApplicationIcon(const QString& path, int width, int height) {
    // The common forms of the file are read without Qt's image plugins, whose loading costs
    // more than the picture; the rest go through QIcon, which draws the same.
    QPixmap picture = LoadIconFile(path, QSize(width, height));
    if (picture.isNull())
        picture = QIcon(path).pixmap(width, height);
    // A failed load returns before appIcon is touched, so the previous icon stays.
    if (picture.isNull())
        return false;
    appIcon = QIcon(picture);
    Q_EMIT themeChanged(visualTheme);
    return true;
}

void CommandBars::raiseUpdate(CommandBarControl* control) {
    if (control)
        Q_EMIT update(control);
}

void CommandBars::invalidate() {
    Q_EMIT repaintRequested();
}

void CommandBars::recalcLayout() {
    Q_EMIT layoutRequested();
}

void CommandBars::executeControl(CommandBarControl* control) {
    Q_EMIT execute(control);
}

void CommandBars::requestPopup(CommandBar* bar) {
    Q_EMIT popupRequested(bar);
}

void CommandBars::notifyControlChanged(CommandBarControl* control) {
    Q_EMIT controlChanged(control);
}

void CommandBars::notifyStructureChanged() {
    Q_EMIT structureChanged();
}

} // namespace kit
