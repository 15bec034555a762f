#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// One picture tile of the board: a picture at its offset over a background colour, the tool's
// tag in the "Tag" property, and two highlight settings (0 means not highlighted). Moves over
// the tile never reach the board beneath it.
class Tile : public QWidget {
    Q_OBJECT
public:
    Tile(int index, const QColor& background, const QPixmap& picture, int pictureOffset,
         QWidget* parent = nullptr);

    int index() const { return tileIndex; }
    int highlight1() const { return setting1; }
    void setHighlight1(int value);
    int highlight2() const { return setting2; }
    void setHighlight2(int value);

Q_SIGNALS:
    void clicked(int index);
    void entered(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int tileIndex;
    QColor colour;
    QPixmap image;
    int offset;
    int setting1 = 0;
    int setting2 = 0;
};
