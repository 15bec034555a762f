#include "StatusPaneWidget.h"

#include "ImageManager.h"
#include "PlainText.h"
#include "StatusBar.h"
#include "StyledToolTip.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

namespace {

// The keyboard indicators of the status bar show their usual names.
QString IndicatorName(qint32 id) {
    switch (id) {
    case 59137:
        return QStringLiteral("CAP");
    case 59138:
        return QStringLiteral("NUM");
    case 59139:
        return QStringLiteral("SCRL");
    default:
        return {};
    }
}

// Takes one colour role, in every colour group, from another palette.
void CopyColour(QPalette& to, const QPalette& from, QPalette::ColorRole role) {
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        to.setColor(group, role, from.color(group, role));
}

} // namespace

StatusPaneWidget::StatusPaneWidget(StatusBarPane* pane, const ImageManager* icons,
                                   const StatusPaneLook& look, QWidget* parent)
    : QWidget(parent), styled(look), model(pane), imageManager(icons), iconLabel(new QLabel(this)),
      textLabel(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 1, 8, 1);
    row->setSpacing(4);
    textLabel->setTextFormat(Qt::PlainText);
    row->addWidget(iconLabel);
    row->addWidget(textLabel, 1);
    refresh();
}

void StatusPaneWidget::refresh() {
    if (!model)
        return;
    QWidget* hosted = model->hostedWidget();
    if (hosted && hosted->parentWidget() != this) {
        hosted->setParent(this);
        layout()->addWidget(hosted);
        hosted->show();
    }
    if (hosted) {
        // A hosted box shows on the bar's own background, in the plain look as under the styles.
        QPalette clear = hosted->palette();
        clear.setColor(QPalette::Base, Qt::transparent);
        hosted->setPalette(clear);
        // A single box, it keeps the sheet's exact look at little cost.
        if (hosted->styleSheet() != styled.sheet)
            hosted->setStyleSheet(styled.sheet);
    }
    iconLabel->setVisible(!hosted && model->iconId() != 0 && imageManager &&
                          imageManager->contains(model->iconId()));
    if (iconLabel->isVisibleTo(this))
        iconLabel->setPixmap(imageManager->pixmap(model->iconId(), ImageManager::Small));
    textLabel->setVisible(!hosted);
    const QString indicator = IndicatorName(model->id());
    textLabel->setText(model->text().isEmpty() ? indicator : model->text());
    textLabel->setEnabled(indicator.isEmpty() || !model->text().isEmpty());
    QFont font = textLabel->font();
    font.setBold(model->bold());
    textLabel->setFont(font);
    // Under a style library a label in the bar takes the style's colours, as its sheet gives them.
    QPalette palette = textLabel->palette();
    if (styled.label)
        CopyColour(palette, *styled.label, QPalette::WindowText);
    else
        palette.setColor(QPalette::WindowText,
                         model->textColor().isValid()
                             ? model->textColor()
                             : QWidget::palette().color(QPalette::WindowText));
    textLabel->setPalette(palette);
    setToolTip(PlainToolTip(model->toolTip()));
    setCursor(model->button() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setVisible(true);
    // The labels and the hosted box ask for their own layout and drawing; the pane itself
    // changes size only with its width and look only with its button state, so a new text
    // each second does not lay out and draw the whole pane again.
    if (shownWidth != model->width()) {
        shownWidth = model->width();
        updateGeometry();
    }
    if (shownButton != model->button()) {
        shownButton = model->button();
        update();
    }
}

void StatusPaneWidget::setLook(const StatusPaneLook& look) {
    styled = look;
    refresh();
}

// The bar carries no style sheet, so that its panes are not polished and drawn through the
// style-sheet style; their tooltips take the style from the widget that carries it.
bool StatusPaneWidget::event(QEvent* event) {
    return ShowToolTipInStyleOf(this, event, styled.tipStyle) || QWidget::event(event);
}

QSize StatusPaneWidget::sizeHint() const {
    QSize hint = QWidget::sizeHint();
    if (model && model->width() > 0)
        hint.setWidth(model->width());
    return hint;
}

void StatusPaneWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (model && model->button()) {
        const QColor base = palette().color(QPalette::Highlight);
        QColor fill = base;
        fill.setAlpha(hovered ? 60 : 25);
        painter.fillRect(rect().adjusted(1, 2, -1, -2), fill);
    }
    if (x() == 0)
        return;
    QColor line = palette().color(QPalette::WindowText);
    line.setAlpha(50);
    painter.setPen(line);
    painter.drawLine(0, 4, 0, height() - 5);
}

void StatusPaneWidget::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (model)
        if (auto* bar = qobject_cast<StatusBar*>(model->parent()))
            bar->clickPane(model);
}

void StatusPaneWidget::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    hovered = true;
    update();
}

void StatusPaneWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    hovered = false;
    update();
}

} // namespace kit
