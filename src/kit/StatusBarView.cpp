#include "StatusBarView.h"

#include "DeferredRebuild.h"
#include "StatusBar.h"
#include "StatusPaneWidget.h"

#include <QBoxLayout>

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
        auto* widget = new StatusPaneWidget(pane, imageManager, row);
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

StatusPaneWidget* StatusBarView::paneWidget(qint32 id) const {
    for (auto it = panes.constBegin(); it != panes.constEnd(); ++it)
        if (it.key()->id() == id)
            return it.value();
    return nullptr;
}

} // namespace kit
