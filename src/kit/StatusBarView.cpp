#include "StatusBarView.h"

#include "DeferredRebuild.h"
#include "StatusBar.h"
#include "StatusBarPane.h"
#include "StatusPaneWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace kit {

StatusBarView::StatusBarView(StatusBar* bar, const ImageManager* icons, QWidget* parent)
    : QStatusBar(parent), model(bar), imageManager(icons) {
    setSizeGripEnabled(false);
    pendingRebuild = new DeferredRebuild(this, [this] { rebuild(); });
    connect(bar, &StatusBar::panesChanged, pendingRebuild, &DeferredRebuild::schedule);
    connect(bar, &StatusBar::paneChanged, this, &StatusBarView::paneChanged);
    connect(bar, &StatusBar::visibleChanged, this, &QWidget::setVisible);
    setVisible(bar->visible());
    rebuild();
}

void StatusBarView::rebuild() {
    pendingRebuild->clear();
    // Hosted widgets belong to the window; keep them alive across the rebuild.
    for (int i = 0; i < model->paneCount(); ++i)
        if (QWidget* hosted = model->pane(i)->hostedWidget())
            hosted->setParent(this);
    panes.clear();
    if (row) {
        removeWidget(row);
        delete row;
    }
    row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(model->options().value(QStringLiteral("PaneSpacing")));
    setMinimumHeight(model->options().value(QStringLiteral("MinHeight")));
    for (int i = 0; i < model->paneCount(); ++i) {
        StatusBarPane* pane = model->pane(i);
        auto* widget = new StatusPaneWidget(pane, imageManager, look(), row);
        panes.insert(pane, widget);
        layout->addWidget(widget, i == 0 ? 1 : 0);
    }
    addWidget(row, 1);
    row->show();
}

void StatusBarView::paneChanged(StatusBarPane* pane) {
    if (StatusPaneWidget* widget = panes.value(pane))
        widget->refresh();
}

// The bar does not carry the style sheet itself: under it every pane, label and box of the bar
// would be polished and drawn through the style-sheet style, which cost a start more than the
// rest of the bar. A hidden bar carries it instead; it draws this bar's background and border,
// its label gives the panes the sheet's text colours, and the panes' tooltips take its style.
void StatusBarView::setStyleSheetLook(const QString& sheet) {
    if (sheet.isEmpty()) {
        delete sheetCarrier;
        sheetCarrier = nullptr;
    } else {
        if (!sheetCarrier) {
            sheetCarrier = new QStatusBar(this);
            sheetCarrier->setObjectName(QStringLiteral("styleSheetCarrier"));
            sheetCarrier->setSizeGripEnabled(false);
            sheetCarrier->hide();
            labelProbe = new QLabel(sheetCarrier);
        }
        if (sheetCarrier->styleSheet() != sheet)
            sheetCarrier->setStyleSheet(sheet);
        sheetCarrier->ensurePolished();
    }
    const StatusPaneLook shown = look();
    for (StatusPaneWidget* widget : std::as_const(panes))
        if (widget)
            widget->setLook(shown);
    update();
}

StatusPaneLook StatusBarView::look() const {
    if (!sheetCarrier)
        return {};
    return {sheetCarrier, labelProbe->palette(), sheetCarrier->styleSheet()};
}

void StatusBarView::paintEvent(QPaintEvent* event) {
    if (!sheetCarrier) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As the bar itself would be drawn under the sheet: its styled background, then its panel.
    QStyleOption option;
    option.initFrom(sheetCarrier);
    option.rect = rect();
    QPainter painter(this);
    QStyle* sheetStyle = sheetCarrier->style();
    sheetStyle->drawPrimitive(QStyle::PE_Widget, &option, &painter, sheetCarrier);
    sheetStyle->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, sheetCarrier);
}

StatusPaneWidget* StatusBarView::paneWidget(qint32 id) const {
    for (auto it = panes.constBegin(); it != panes.constEnd(); ++it)
        if (it.key()->id() == id)
            return it.value();
    return nullptr;
}

} // namespace kit
