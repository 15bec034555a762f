#pragma once

#include <QAbstractButton>
#include <QPointer>

namespace kit {

class CommandBarControl;

// A large ribbon button: 32-pixel icon over its caption, the checked mark as a framed
// highlight. Before it is drawn it raises the command bars' update event for its control.
class RibbonButton : public QAbstractButton {
    Q_OBJECT
public:
    RibbonButton(CommandBarControl* control, QWidget* parent = nullptr);

    CommandBarControl* control() const { return target; }
    // Takes the control's tooltip and availability again.
    void refresh();
    // The widget whose style sheet the button's tooltip takes; without one the tooltip is plain.
    void setToolTipStyle(QWidget* styled) { tipStyle = styled; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<CommandBarControl> target;
    QPointer<QWidget> tipStyle;
};

} // namespace kit
