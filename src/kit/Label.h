#pragma once

#include <QColor>
#include <QLabel>

namespace kit {

// The kit's label: plain text on its own background, or on its container's background when
// TRANSPARENT is set.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool TRANSPARENT READ isTransparent WRITE setTransparent)
    Q_PROPERTY(QColor BackColor READ backColor WRITE setBackColor)
    Q_PROPERTY(QColor ForeColor READ foreColor WRITE setForeColor)

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    bool isTransparent() const { return !autoFillBackground(); }
    void setTransparent(bool transparent) { setAutoFillBackground(!transparent); }
    QColor backColor() const;
    void setBackColor(const QColor& color);
    QColor foreColor() const;
    void setForeColor(const QColor& color);
};

} // namespace kit
