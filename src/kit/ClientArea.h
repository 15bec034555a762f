#pragma once

#include <QWidget>

namespace kit {

class CommandBars;

// The part of the window that the ribbon and the status bar leave free. It tells the command
// bars its size (their client rectangle and resize event) and paints the theme's background.
class ClientArea : public QWidget {
    Q_OBJECT
public:
    ClientArea(CommandBars* bars, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CommandBars* commandBars;
};

} // namespace kit
