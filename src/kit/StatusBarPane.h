#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace kit {

class StatusBar;

// One pane of the status bar. Width 0 fits the pane to its content. A pane may host a widget,
// which the view then shows inside it.
class StatusBarPane : public QObject {
    Q_OBJECT
public:
    StatusBarPane(StatusBar* owner, qint32 id);

    qint32 id() const { return paneId; }
    QString text() const { return paneText; }
    void setText(const QString& text);
    QString toolTip() const { return tip; }
    void setToolTip(const QString& text);
    qint32 iconId() const { return icon; }
    void setIconId(qint32 id);
    int width() const { return paneWidth; }
    void setWidth(int width);
    bool bold() const { return isBold; }
    void setBold(bool on);
    bool button() const { return buttonLook; }
    void setButton(bool on);
    QColor textColor() const { return colour; }
    void setTextColor(const QColor& color);
    QWidget* hostedWidget() const { return hosted; }
    void setHostedWidget(QWidget* widget);

private:
    void changed();

    StatusBar* bar;
    qint32 paneId;
    QString paneText;
    QString tip;
    qint32 icon = 0;
    int paneWidth = 0;
    bool isBold = false;
    bool buttonLook = false;
    QColor colour;
    QPointer<QWidget> hosted;
};

} // namespace kit
