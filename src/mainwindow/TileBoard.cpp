#include "TileBoard.h"

#include "BoardDesign.h"
#include "BoardRules.h"
#include "SiteLink.h"
#include "Tile.h"
#include "core/Twips.h"
#include "kit/CommandBarControl.h"
#include "kit/CommandBars.h"
#include "kit/ImageManager.h"
#include "kit/Pictures.h"
#include "kit/TextColour.h"
#include "localisation/Module_Language.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int PictureSize = kit::ImageManager::Huge;

QFont DesignFont(qreal points) {
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(points);
    return font;
}

// True when no line of the word-wrapped text runs wider than width.
bool LinesFit(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        fits = fits && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
    return fits;
}

// The tiles were laid out for Segoe UI: with a wider substitute font a long word would run past
// its label to the tile's edge, so the font is made smaller only as far as the words need.
QFont TileCaptionFont(const QString& caption, int width) {
    constexpr qreal Step = 0.25;
    constexpr qreal Smallest = 6.0;
    QFont font = DesignFont(9.75);
    while (!LinesFit(caption, font, width) && font.pointSizeF() - Step >= Smallest)
        font.setPointSizeF(font.pointSizeF() - Step);
    return font;
}

QLabel* DesignLabel(const char* name, qint32 tag, const QRect& twips, const char* caption,
                    QWidget* board) {
    auto* label = new QLabel(board);
    label->setObjectName(QString::fromLatin1(name));
    label->setProperty("Tag", QString::number(tag));
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromUtf8(caption));
    label->setGeometry(core::TwipsToPixels(twips));
    return label;
}

} // namespace

TileBoard::TileBoard(kit::CommandBars* bars, QWidget* parent, const kit::ImageManager* pictures)
    : QWidget(parent), Labelsito(nullptr), commandBars(bars) {
    setObjectName(QStringLiteral("picClient"));
    setMouseTracking(true);
    connect(bars, &kit::CommandBars::themeChanged, this, &TileBoard::applyTheme);

    for (const BoardDesign::Tile& design : BoardDesign::Tiles()) {
        const QPixmap picture =
            pictures && pictures->contains(design.commandId)
                ? pictures->pixmap(design.commandId, PictureSize)
                : kit::PicturePixmap(QString::number(design.commandId) + QStringLiteral(".svg"),
                                     QSize(PictureSize, PictureSize));
        auto* tile = new Tile(design.index, QColor::fromRgb(design.background), picture,
                              design.pictureOffset, this);
        tile->setObjectName(QStringLiteral("AlphaImg%1").arg(design.index));
        tile->setProperty("Tag", QString::fromLatin1(design.tag));
        tile->setGeometry(core::TwipsToPixels(design.twips));
        connect(tile, &Tile::clicked, this, &TileBoard::AlphaImg_Click);
        connect(tile, &Tile::entered, this, &TileBoard::AlphaImg_MouseEnter);
        tileList.append(tile);
    }
    // The labels lie over the tiles; clicks and hovers go through to the tile beneath.
    for (const BoardDesign::Tile& design : BoardDesign::Tiles()) {
        QLabel* label = DesignLabel(design.labelName, design.labelTag, design.labelTwips,
                                    design.labelCaption, this);
        label->setFont(DesignFont(9.75));
        // White on the tile's colour; a palette draws it as a style sheet would, for less.
        kit::SetTextColour(label, Qt::white);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        tileLabels.append(label);
        if (design.labelAutoSize)
            autoSized.append(label);
    }
    for (const BoardDesign::SectionTitle& design : BoardDesign::SectionTitles()) {
        QLabel* title = DesignLabel(design.name, design.tag, design.twips, design.caption, this);
        title->setFont(DesignFont(21.75));
        // A move over a title is no move over the empty board.
        title->setAttribute(Qt::WA_NoMousePropagation);
        autoSized.append(title);
        sectionTitles.append(title);
    }

    Labelsito = new SiteLink(this);
    Labelsito->setProperty("Tag", QStringLiteral("1435"));
    Labelsito->setFont(DesignFont(14.25));
    Labelsito->setGeometry(core::TwipsToPixels(QRect(13875, 10650, 3000, 375)));
    autoSized.append(Labelsito);
    applyTheme();
}

// The section titles stand on the theme's background, so they take the theme's text colour.
void TileBoard::applyTheme() {
    const QColor text = commandBars->colours().text;
    for (QLabel* title : sectionTitles)
        kit::SetTextColour(title, text);
    update();
}

Tile* TileBoard::AlphaImg(int index) const {
    for (Tile* tile : tileList)
        if (tile->index() == index)
            return tile;
    return nullptr;
}

QLabel* TileBoard::label(const QString& name) const {
    return findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
}

void TileBoard::AlphaImg_Click(int index) {
    const Tile* tile = AlphaImg(index);
    if (!tile)
        return;
    const QStringList parts = BoardRules::SplitTileTag(tile->property("Tag").toString());
    if (kit::CommandBarControl* control =
            commandBars->findControl(BoardRules::TagPartAsTextId(parts.value(0))))
        control->execute();
}

void TileBoard::AlphaImg_MouseEnter(int index) {
    Tile* tile = AlphaImg(index);
    if (!tile)
        return;
    using Module_Language::GetText;
    tile->setHighlight1(8);
    const QStringList parts = BoardRules::SplitTileTag(tile->property("Tag").toString());
    if (hover.setHoverCommandId)
        hover.setHoverCommandId(BoardRules::TagPartAsHoverId(parts.value(0)));
    if (hover.title) {
        hover.title->setText(GetText(BoardRules::TagPartAsTextId(parts.value(0)), QString()));
        hover.title->adjustSize();
    }
    if (hover.description)
        hover.description->setText(GetText(BoardRules::TagPartAsTextId(parts.value(1)), QString()));
    tile->setHighlight2(3);
    if (hover.info && hover.title && hover.description)
        hover.info->setText(BoardRules::InfoText(hover.title->text(), hover.description->text()));
    // The ribbon redraws its buttons, and so asks again which one shows the mark.
    commandBars->invalidate();
}

void TileBoard::picClient_MouseMove() {
    for (Tile* tile : tileList) {
        tile->setHighlight1(0);
        tile->setHighlight2(0);
    }
    Labelsito->setHoverLook(false);
}

void TileBoard::AutoSizeLabels() {
    for (QLabel* label : tileLabels)
        label->setFont(TileCaptionFont(label->text(), label->width()));
    for (QLabel* label : autoSized) {
        if (label->wordWrap())
            label->resize(label->width(),
                          qMax(label->height(), label->heightForWidth(label->width())));
        else
            label->adjustSize();
    }
}

void TileBoard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    commandBars->paintBackground(painter, QRect(0, 0, width(), height()));
}

void TileBoard::mouseMoveEvent(QMouseEvent* event) {
    picClient_MouseMove();
    event->accept();
}

// The windowing system announces a pointer that a closing message box or window leaves over the
// empty board by an entry alone, with no move; it is the move over the empty board all the same.
void TileBoard::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (!childAt(event->position().toPoint()))
        picClient_MouseMove();
}
