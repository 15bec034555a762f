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
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<CommandBarControl> target;
};

} // namespace kit
