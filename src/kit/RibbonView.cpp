/*
 * Builds the ribbon's widgets from the RibbonBar model and keeps them in step with it. Changes of
 * structure or layout, and clicks on a tab, schedule a rebuild that throws the whole content away;
 * a change to one control only refreshes its button, found through two hashes keyed by control.
 * Only the open tab's groups have widgets. Colours come from the command bars: the tab row gets
 * them through a style sheet, the background and separators when they are painted.
 */
#include "RibbonView.h"

#include "CommandBars.h"
#include "DeferredRebuild.h"
#include "ImageManager.h"
#include "PlainText.h"
#include "PopupMenu.h"
#include "RibbonBar.h"
#include "RibbonButton.h"
#include "TextColour.h"
#include "Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace kit {

namespace {

// A line of the separator colour, one pixel wide, inset from the top and the bottom.
class Separator : public QWidget {
public:
    Separator(CommandBars* bars, int top, int bottom) : bars(bars), top(top), bottom(bottom) {
        setFixedWidth(1);
    }

protected:
    // The colour is read at each paint, so a new theme needs only a repaint. In a row 84 pixels
    // high, insets of 14 and 26 leave a line of 84 - 14 - 26 = 44 pixels.
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(0, top, width(), height() - top - bottom),
                                bars->colours().separator);
    }

private:
    CommandBars* bars;
    int top;
    int bottom;
};

} // namespace

RibbonView::RibbonView(CommandBars* bars, QWidget* parent) : QWidget(parent), commandBars(bars) {
    setObjectName(QStringLiteral("RibbonView"));
    pendingRebuild = new DeferredRebuild(this, [this] { rebuild(); });
    connect(bars, &CommandBars::structureChanged, this, &RibbonView::scheduleRebuild);
    connect(bars, &CommandBars::layoutRequested, this, &RibbonView::scheduleRebuild);
    connect(bars, &CommandBars::controlChanged, this, &RibbonView::controlChanged);
    connect(bars, &CommandBars::repaintRequested, this, &RibbonView::repaintButtons);
    connect(bars, &CommandBars::themeChanged, this, &RibbonView::applyTheme);
    new QVBoxLayout(this);
    // The bottom margin keeps one pixel free for the line that paintEvent draws along the lower
    // edge.
    layout()->setContentsMargins(0, 0, 0, 1);
    layout()->setSpacing(0);
    // Built directly rather than scheduled, so the buttons can be looked up as soon as the
    // constructor returns.
    rebuild();
}

void RibbonView::scheduleRebuild() {
    pendingRebuild->schedule();
}

void RibbonView::applyTheme() {
    update();
    // Until the ribbon is built there is nothing but the background, which is drawn in the
    // current colours.
    if (!tabRow)
        return;
    // The arg call belongs to the literal alone, so percent signs in the library's sheet are left
    // as they are. %4, the accent, is used twice: for the checked tab's text and its underline.
    const ThemeColours c = commandBars->colours();
    // The style library's rules come first: the tab row's menus and the ribbon's tooltips follow
    // the style.
    const QString sheet =
        commandBars->styleSheet() +
        QStringLiteral("#tabRow { background: %1; }"
                       "#tabRow QToolButton { border: none; padding: 4px 14px; color: %2; }"
                       "#tabRow QToolButton:hover:!checked { background: %3; }"
                       "#tabRow QToolButton:checked { color: %4; border-bottom: 3px solid %4;"
                       " font-weight: bold; }"
                       "#tabRow QToolButton::menu-indicator { image: none; width: 0; }")
            .arg(c.tabRow.name(), c.text.name(), c.hover.name(), c.accent.name());
    // Every change of theme or style asks again; a sheet set anew would restyle every button.
    if (sheet != tabRow->styleSheet())
        tabRow->setStyleSheet(sheet);
    // Captions are found by the object name buildGroup gives them, so they must already be
    // children of this view when this runs.
    for (QLabel* caption : findChildren<QLabel*>(QStringLiteral("groupCaption")))
        SetTextColour(caption, c.groupCaption);
}

void RibbonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), commandBars->colours().ribbon);
    painter.setPen(commandBars->colours().separator);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

void RibbonView::rebuild() {
    pendingRebuild->clear();
    // Both hashes are emptied before the widgets go, so no lookup can meet an entry of the old
    // content.
    buttons.clear();
    tabRowButtons.clear();
    if (content) {
        layout()->removeWidget(content);
        delete content;
        content = nullptr;
    }
    // Without a ribbon as the active menu bar the view stays empty. Deleting the content has also
    // turned tabRow null, which makes applyTheme stop after its repaint.
    auto* ribbon = qobject_cast<RibbonBar*>(commandBars->activeMenuBar());
    if (!ribbon)
        return;
    // The open tab survives a rebuild unless it no longer exists: index 3 with three tabs left
    // falls back to 0. With no tabs at all, tab(0) is null and the groups area stays empty.
    if (currentTab >= ribbon->tabCount())
        currentTab = 0;

    content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    tabRow = new QWidget(content);
    // The rules in applyTheme select the row by this name.
    tabRow->setObjectName(QStringLiteral("tabRow"));
    tabRow->setAttribute(Qt::WA_StyledBackground);
    auto* tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(6, 2, 6, 0);
    tabLayout->setSpacing(2);
    for (int i = 0; i < ribbon->tabCount(); ++i) {
        auto* tabButton = new QToolButton(tabRow);
        tabButton->setText(ribbon->tab(i)->caption());
        tabButton->setCheckable(true);
        tabButton->setChecked(i == currentTab);
        // The rebuild deletes the button that is sending this signal, so it has to be scheduled,
        // not run here. A click on the open tab unchecks its button, and the rebuild checks it
        // again.
        connect(tabButton, &QToolButton::clicked, this, [this, i] {
            currentTab = i;
            scheduleRebuild();
        });
        tabLayout->addWidget(tabButton);
    }
    // Right-aligned buttons wait here until the stretch is in place. Controls A, B and C with only
    // B right-aligned end up as A, C, stretch, B.
    QList<QToolButton*> rightAligned;
    for (CommandBarControl* control : ribbon->controls()->all()) {
        QToolButton* button = buildTabRowButton(control);
        if (control->flags() & FlagRightAlign)
            rightAligned.append(button);
        else
            tabLayout->addWidget(button);
    }
    tabLayout->addStretch(1);
    for (QToolButton* button : rightAligned)
        tabLayout->addWidget(button);
    column->addWidget(tabRow);

    auto* groupsArea = new QWidget(content);
    auto* groupsLayout = new QHBoxLayout(groupsArea);
    groupsLayout->setContentsMargins(4, 3, 4, 0);
    groupsLayout->setSpacing(0);
    if (RibbonTab* tab = ribbon->tab(currentTab)) {
        for (int i = 0; i < tab->groupCount(); ++i) {
            groupsLayout->addWidget(buildGroup(tab->group(i)));
            groupsLayout->addWidget(new Separator(commandBars, 4, 4));
        }
    }
    groupsLayout->addStretch(1);
    column->addWidget(groupsArea);
    layout()->addWidget(content);
    // Runs once the row and the captions are in place, since it sets the sheet on the one and
    // colours the others.
    applyTheme();
    // A child added to a widget already on screen stays hidden until it is shown.
    content->show();
}

QWidget* RibbonView::buildGroup(RibbonGroup* group) {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("ribbonGroup"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(3, 0, 3, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    row->setAlignment(Qt::AlignHCenter);
    bool first = true;
    for (CommandBarControl* control : group->controls()->all()) {
        // The first control gets no line before it, even when it begins a group.
        if (control->beginGroup() && !first)
            row->addWidget(new Separator(commandBars, 14, 26));
        auto* button = new RibbonButton(control, box);
        // The tooltips borrow the tab row's sheet, so rebuild must create tabRow before it builds
        // the groups.
        button->setToolTipStyle(tabRow);
        buttons.insert(control, button);
        row->addWidget(button);
        first = false;
    }
    column->addLayout(row);
    auto* caption = new QLabel(group->caption(), box);
    caption->setObjectName(QStringLiteral("groupCaption"));
    // The caption is shown literally, even when it looks like markup.
    caption->setTextFormat(Qt::PlainText);
    // Four pixels in from the sides, five above the text and six below it.
    caption->setContentsMargins(4, 5, 4, 6);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(caption);
    return box;
}

QToolButton* RibbonView::buildTabRowButton(CommandBarControl* control) {
    auto* button = new QToolButton;
    button->setText(control->caption());
    button->setToolTip(PlainToolTip(control->toolTipText()));
    button->setEnabled(control->enabled());
    button->setVisible(control->visible());
    if (const ImageManager* icons = commandBars->icons(); icons && icons->contains(control->id()))
        button->setIcon(icons->icon(control->id()));
    if (CommandBar* popup = control->commandBar()) {
        auto* menu = new QMenu(button);
        // The menu is filled each time it opens, so it shows the controls as they are then and
        // needs no update from controlChanged.
        connect(menu, &QMenu::aboutToShow, menu, [menu, popup] { FillPopupMenu(menu, popup); });
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
    } else {
        // The control may be deleted before the scheduled rebuild removes its button; the click
        // then does nothing.
        QPointer<CommandBarControl> target(control);
        connect(button, &QToolButton::clicked, button, [target] {
            if (target)
                target->execute();
        });
    }
    tabRowButtons.insert(control, button);
    return button;
}

// A control without a button, such as one on a tab that is not open, yields null from both hashes
// and is passed over; its state is read when its tab is built.
void RibbonView::controlChanged(CommandBarControl* control) {
    if (RibbonButton* button = buttons.value(control))
        button->refresh();
    if (QToolButton* button = tabRowButtons.value(control)) {
        button->setText(control->caption());
        button->setToolTip(PlainToolTip(control->toolTipText()));
        button->setEnabled(control->enabled());
        button->setVisible(control->visible());
    }
}

void RibbonView::repaintButtons() {
    // Asks only for repaints. Each group button raises the update event for its control when it
    // paints, so this also lets handlers bring the controls up to date.
    for (const QPointer<RibbonButton>& button : std::as_const(buttons))
        if (button)
            button->update();
}

// The hash is keyed by control, not by id, so this walks the entries. Null also when the control
// exists but its tab is not open.
RibbonButton* RibbonView::buttonFor(qint32 id) const {
    for (auto it = buttons.constBegin(); it != buttons.constEnd(); ++it)
        if (it.key()->id() == id)
            return it.value();
    return nullptr;
}

QToolButton* RibbonView::tabRowButtonFor(qint32 id) const {
    for (auto it = tabRowButtons.constBegin(); it != tabRowButtons.constEnd(); ++it)
        if (it.key()->id() == id)
            return it.value();
    return nullptr;
}

} // namespace kit
