#include "RibbonView.h"

#include "CommandBars.h"
#include "DeferredRebuild.h"
#include "ImageManager.h"
#include "PlainText.h"
#include "PopupMenu.h"
#include "RibbonBar.h"
#include "RibbonButton.h"
#include "Theme.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace kit {

namespace {

QFrame* Separator(const QString& name) {
    auto* line = new QFrame;
    line->setObjectName(name);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedWidth(1);
    return line;
}

} // namespace

RibbonView::RibbonView(CommandBars* bars, QWidget* parent) : QWidget(parent), commandBars(bars) {
    setObjectName(QStringLiteral("RibbonView"));
    setAttribute(Qt::WA_StyledBackground);
    pendingRebuild = new DeferredRebuild(this, [this] { rebuild(); });
    connect(bars, &CommandBars::structureChanged, this, &RibbonView::scheduleRebuild);
    connect(bars, &CommandBars::layoutRequested, this, &RibbonView::scheduleRebuild);
    connect(bars, &CommandBars::controlChanged, this, &RibbonView::controlChanged);
    connect(bars, &CommandBars::repaintRequested, this, &RibbonView::repaintButtons);
    connect(bars, &CommandBars::themeChanged, this, &RibbonView::applyTheme);
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 1);
    layout()->setSpacing(0);
    applyTheme();
    rebuild();
}

void RibbonView::scheduleRebuild() {
    pendingRebuild->schedule();
}

void RibbonView::applyTheme() {
    const ThemeColours c = commandBars->colours();
    // The style library's rules come first: the ribbon's tooltips and menus follow the style.
    const QString sheet =
        commandBars->styleSheet() +
        QStringLiteral("#RibbonView { background: %1; }"
                       "#tabRow { background: %2; }"
                       "#tabRow QToolButton { border: none; padding: 4px 14px; color: %3; }"
                       "#tabRow QToolButton:hover:!checked { background: %4; }"
                       "#tabRow QToolButton:checked { color: %5; border-bottom: 3px solid %5;"
                       " font-weight: bold; }"
                       "#tabRow QToolButton::menu-indicator { image: none; width: 0; }"
                       "#groupCaption { color: %6; padding: 1px 4px 3px 4px; }"
                       "#groupSeparator { background: %7; margin: 4px 2px; }"
                       "#buttonSeparator { background: %7; margin: 14px 0px 26px 0px; }")
            .arg(c.ribbon.name(), c.tabRow.name(), c.text.name(), c.hover.name(), c.accent.name(),
                 c.groupCaption.name(), c.separator.name());
    // Every change of theme or style asks again; a sheet set anew would restyle every button.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    update();
}

void RibbonView::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(commandBars->colours().separator);
    painter.drawLine(0, height() - 1, width(), height() - 1);
}

void RibbonView::rebuild() {
    pendingRebuild->clear();
    buttons.clear();
    tabRowButtons.clear();
    if (content) {
        layout()->removeWidget(content);
        delete content;
        content = nullptr;
    }
    auto* ribbon = qobject_cast<RibbonBar*>(commandBars->activeMenuBar());
    if (!ribbon)
        return;
    if (currentTab >= ribbon->tabCount())
        currentTab = 0;

    content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tabRow = new QWidget(content);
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
        connect(tabButton, &QToolButton::clicked, this, [this, i] {
            currentTab = i;
            scheduleRebuild();
        });
        tabLayout->addWidget(tabButton);
    }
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
            groupsLayout->addWidget(Separator(QStringLiteral("groupSeparator")));
        }
    }
    groupsLayout->addStretch(1);
    column->addWidget(groupsArea);
    layout()->addWidget(content);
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
        if (control->beginGroup() && !first)
            row->addWidget(Separator(QStringLiteral("buttonSeparator")));
        auto* button = new RibbonButton(control, box);
        buttons.insert(control, button);
        row->addWidget(button);
        first = false;
    }
    column->addLayout(row);
    auto* caption = new QLabel(group->caption(), box);
    caption->setObjectName(QStringLiteral("groupCaption"));
    caption->setTextFormat(Qt::PlainText);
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
        connect(menu, &QMenu::aboutToShow, menu, [menu, popup] { FillPopupMenu(menu, popup); });
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
    } else {
        QPointer<CommandBarControl> target(control);
        connect(button, &QToolButton::clicked, button, [target] {
            if (target)
                target->execute();
        });
    }
    tabRowButtons.insert(control, button);
    return button;
}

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
    for (const QPointer<RibbonButton>& button : std::as_const(buttons))
        if (button)
            button->update();
}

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
