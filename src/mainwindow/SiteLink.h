#pragma once

#include <QLabel>

// The link to the maker's web site at the foot of the board: grey, turning blue and underlined
// while the pointer moves over it, until the pointer moves over the empty board again.
class SiteLink : public QLabel {
    Q_OBJECT
public:
    explicit SiteLink(QWidget* parent = nullptr);

    bool hoverLook() const { return hovered; }
    void setHoverLook(bool on);

Q_SIGNALS:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hovered = true;
};
