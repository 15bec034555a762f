#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kit {

class CommandBars;
class CommandBar;

// Opens the popup bars the program asks for as menus at the pointer, without waiting for
// the choice; the menu goes away when it closes.
class PopupMenuPresenter : public QObject {
    Q_OBJECT
public:
    PopupMenuPresenter(CommandBars* bars, QWidget* owner);

private:
    void show(CommandBar* bar);

    CommandBars* commandBars;
    QPointer<QWidget> ownerWidget;
};

} // namespace kit
