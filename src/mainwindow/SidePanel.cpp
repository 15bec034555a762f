/*
 * Builds the side panel from fixed geometry and answers clicks on its labels. The constructor
 * makes the widgets with first texts, SetTexts later replaces several of them from the string
 * table, and AutoSizeLabels must follow such a change so that the labels fit. Clicks on
 * LabelTendro and Label3 arrive through eventFilter, those on the news box through its own signal.
 * They lead either to OpenAddress, with the address kept in LabelTendro's Tag property, or to the
 * NewsBox, which downloads into FlatEditNews.
 */
#include "SidePanel.h"

#include "BoardDesign.h"
#include "NewsBox.h"
#include "TableAddress.h"
#include "core/Twips.h"
#include "core/WebPage.h"
#include "kit/FlatEdit.h"
#include "kit/TextColour.h"
#include "localisation/Module_Language.h"
#include "platform/Services.h"

#include <QLabel>
#include <QMouseEvent>

namespace {

// Takes a position and size in twips, 1/1440 of an inch, so the layout numbers below are not
// pixels.
QRect Pixels(int x, int y, int width, int height) {
    return core::TwipsToPixels(QRect(x, y, width, height));
}

QFont DesignFont(qreal points) {
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSizeF(points);
    return font;
}

QWidget* Box(const char* name, const QRect& geometry, const QColor& background, QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    // An invalid colour, as given for Picture3, leaves the box unfilled, so the panel's white
    // shows through.
    if (background.isValid()) {
        box->setAutoFillBackground(true);
        QPalette colours = box->palette();
        colours.setColor(QPalette::Window, background);
        box->setPalette(colours);
    }
    return box;
}

QLabel* Label(const char* name, const QRect& geometry, qreal points, const QString& caption,
              QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // Plain text is set before the caption so that markup in a translated text shows as typed and
    // is not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setFont(DesignFont(points));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

SidePanel::SidePanel(const platform::Services& services, const RunState& run, QWidget* parent)
    : QWidget(parent), services(services) {
    setObjectName(QStringLiteral("PictureSide"));
    setGeometry(Pixels(19125, 600, 4365, 11640));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, QColor(0xFFFFFF));
    white.setColor(QPalette::WindowText, QColor(0x202020));
    setPalette(white);

    LabelSideTitle = Label("LabelSideTitle", Pixels(225, 225, 2070, 450), 15.75, QString(), this);
    Picture3 = Box("Picture3", Pixels(225, 750, 3915, 2565), QColor(), this);
    // Its parent is Picture3, so the position counts from that box's corner, not the panel's.
    LabelSideDescr = Label("LabelSideDescr", Pixels(150, 225, 3360, 2175), 12, QString(), Picture3);
    kit::SetTextColour(LabelSideDescr, QColor(0xC7C7C7));
    LabelSideDescr->setWordWrap(true);

    Label1 = Label("Label1", Pixels(225, 3525, 1080, 450), 15.75, QStringLiteral("Tendro"), this);
    Picture1 = Box("Picture1", Pixels(225, 4050, 3915, 2265), QColor(0x128323), this);
    LabelTendro = Label("LabelTendro", Pixels(150, 225, 3510, 630), 12, QString(), Picture1);
    // Holds only the text id until SetTexts stores the address itself here; LabelTendro_Click
    // reads this property.
    LabelTendro->setProperty("Tag", QStringLiteral("1430"));
    kit::SetTextColour(LabelTendro, QColor(0xFFFFFF));
    LabelTendro->setWordWrap(true);
    LabelTendro->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are watched in eventFilter.
    LabelTendro->installEventFilter(this);

    Label3 = Label("Label3", Pixels(225, 6450, 900, 450), 15.75, QStringLiteral("News?"), this);
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->installEventFilter(this);
    Picture2 = Box("Picture2", Pixels(225, 6975, 3915, 2265), QColor(0xA302A0), this);
    FlatEditNews = new kit::FlatEdit(Picture2);
    FlatEditNews->setObjectName(QStringLiteral("FlatEditNews"));
    FlatEditNews->setGeometry(Pixels(150, 225, 3360, 1365));
    FlatEditNews->setFont(DesignFont(12));
    FlatEditNews->setReadOnly(true);
    FlatEditNews->setText(QStringLiteral("Cosa c'e' di nuovo?"));

    News = new NewsBox(services, run, FlatEditNews, this);
    connect(FlatEditNews, &kit::FlatEdit::clicked, News, &NewsBox::ScaricaNews);
    AutoSizeLabels();
}

void SidePanel::FollowStyleLibrary(bool styled) {
    for (QLabel* title : {LabelSideTitle, Label1, Label3})
        kit::SetTextColour(title,
                           styled ? QColor(Qt::black) : palette().color(QPalette::WindowText));
}

void SidePanel::SetTexts(const QString& webApplicationSite) {
    using Module_Language::GetText;
    LabelSideTitle->setText(services.appTitle);
    LabelSideDescr->setText(
        GetText(1428, QStringLiteral("Raccolta software di supporto ai professionisti...")));
    LabelTendro->setText(GetText(1429, QStringLiteral("Altre numerose applicazioni su...")));
    LabelTendro->setProperty("Tag", TableAddress(1430, webApplicationSite));
    FlatEditNews->setText(GetText(1432, QStringLiteral("Cosa di nuovo")));
    AutoSizeLabels();
}

void SidePanel::AutoSizeLabels() {
    for (QLabel* label : {LabelSideTitle, Label1, Label3})
        label->adjustSize();
    // The link text wraps, so its width stays fixed and only the height follows the text;
    // adjustSize could change the width as well.
    LabelTendro->resize(LabelTendro->width(), LabelTendro->heightForWidth(LabelTendro->width()));
}

void SidePanel::LabelTendro_Click() {
    OpenAddress(LabelTendro->property("Tag").toString());
}

void SidePanel::Label3_Click() {
    News->ScaricaNews();
}

void SidePanel::Labelsito_Click() {
    OpenAddress(TableAddress(1435, QString()));
}

// Only an absolute http or https address is handed to the browser; anything else read from the
// string table is ignored.
void SidePanel::OpenAddress(const QString& address) {
    OpenWebPage(services, address);
}

bool SidePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The cast holds because the filter is installed on labels only, LabelTendro and Label3.
        // Watching another kind of widget would need a different test here.
        auto* label = static_cast<QLabel*>(watched);
        // Qt sends the release to the label that was pressed even when the pointer has left it, so
        // the rectangle test lets a user cancel a click by dragging away.
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (watched == LabelTendro)
                LabelTendro_Click();
            else if (watched == Label3)
                Label3_Click();
        }
    }
    // The event is passed on, so the labels still handle it themselves.
    return QWidget::eventFilter(watched, event);
}
