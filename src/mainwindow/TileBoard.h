#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class SiteLink;
class Tile;

namespace kit {
class CommandBars;
class ImageManager;
} // namespace kit

// The tile board picClient: sixteen tool tiles under three section titles, and the site link at
// its foot. A click on a tile executes the tool's ribbon control; entering a tile shows the tool
// in the side panel and the information text and marks it as the hovered tool.
class TileBoard : public QWidget {
    Q_OBJECT
public:
    // Where entering a tile shows the tool; any of them may be missing.
    struct HoverTargets {
        QLabel* title = nullptr;
        QLabel* description = nullptr;
        QLineEdit* info = nullptr;
        std::function<void(qint16)> setHoverCommandId;
    };

    // The tiles show the pictures of the tools' icons in pictures, or read their own without it.
    explicit TileBoard(kit::CommandBars* bars, QWidget* parent = nullptr,
                       const kit::ImageManager* pictures = nullptr);

    void setHoverTargets(const HoverTargets& targets) { hover = targets; }

    // The tile of that board index (1-11, 21, 22, 31-33), or nullptr.
    Tile* AlphaImg(int index) const;
    const QList<Tile*>& tiles() const { return tileList; }
    // The tile labels and the section titles, by name.
    QLabel* label(const QString& name) const;
    SiteLink* Labelsito;

    void AlphaImg_Click(int index);
    void AlphaImg_MouseEnter(int index);
    // The pointer moved over the empty board.
    void picClient_MouseMove();
    // Fits the labels to the texts they now hold: a tile caption keeps every line inside its
    // label, and the auto-sized labels take the size their texts need. The window calls it once
    // the texts of its language are in; the design's captions are never shown, so the board
    // does not fit them when it is made.
    void AutoSizeLabels();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void applyTheme();

    kit::CommandBars* commandBars;
    QList<Tile*> tileList;
    QList<QLabel*> tileLabels;
    QList<QLabel*> autoSized;
    QList<QLabel*> sectionTitles;
    HoverTargets hover;
};
