#include "about/FRM_ABOUT1.h"

#include "about/AboutLayout.h"
#include "core/RunState.h"
#include "kit/FlatEdit.h"
#include "kit/Label.h"
#include "kit/Pictures.h"
#include "kit/PushButton.h"
#include "localisation/Module_Language.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdaterStart.h"
#include "updates/VersionInfo.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// One of the program's pictures at the given size, keeping its proportions; empty when missing.
QPixmap picture(const QString& name, const QSize& size) {
    const QString path = kit::PicturePath(name);
    if (!QFile::exists(path))
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    QPixmap drawn(size);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(
        &painter, QRectF(QPointF(0, 0), renderer.defaultSize().scaled(size, Qt::KeepAspectRatio)));
    return drawn;
}

QLabel* pictureBox(QWidget* parent, const QRect& place, const QPixmap& picture) {
    auto* box = new QLabel(parent);
    box->setGeometry(place);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->setPixmap(picture);
    return box;
}

QWidget* panel(QWidget* parent, const QRect& place, const QColor& colour) {
    auto* box = new QWidget(parent);
    box->setGeometry(place);
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, colour);
    box->setPalette(p);
    return box;
}

kit::Label* captionLabel(QWidget* parent, const QRect& place) {
    auto* label = new kit::Label(parent);
    label->move(place.topLeft());
    label->setTransparent(true);
    label->setForeColor(Qt::black);
    return label;
}

QFrame* separator(QWidget* parent, const QRect& place) {
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

FRM_ABOUT1::FRM_ABOUT1(const platform::Services& services, const RunState& run,
                       std::function<void()> closeMainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      services(services), run(run), closeMainWindow(std::move(closeMainWindow)) {
    buildControls();
    Form_Load();
}

void FRM_ABOUT1::buildControls() {
    using namespace AboutLayout;
    setWindowTitle(QStringLiteral("Karnelo"));
    setFixedSize(TwipsToPixels(WindowWidth), TwipsToPixels(WindowHeight));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setMouseTracking(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Picture1 = panel(this, AboutLayout::Picture1, Qt::white);
    Picture1->setMouseTracking(true);
    AlphaImgCtl3 = pictureBox(Picture1, AboutLayout::AlphaImgCtl3,
                              picture(QStringLiteral("logo.svg"), HeaderPicture));
    Label1 = captionLabel(Picture1, AboutLayout::Label1);

    FlatEdit1 = new kit::FlatEdit(this);
    FlatEdit1->setGeometry(AboutLayout::FlatEdit1);
    BackstageSeparator1 = separator(this, AboutLayout::BackstageSeparator1);
    FlatEdit2 = new kit::FlatEdit(this);
    FlatEdit2->setGeometry(AboutLayout::FlatEdit2);
    BackstageSeparator2 = separator(this, AboutLayout::BackstageSeparator2);

    const QColor windowColour = QApplication::palette().color(QPalette::Base);
    Pict_UpdatedAvailable = panel(this, AboutLayout::Pict_UpdatedAvailable, windowColour);
    QPixmap updateIcon = picture(QStringLiteral("2.svg"), UpdateIcon);
    if (updateIcon.isNull())
        updateIcon = style()->standardIcon(QStyle::SP_ArrowUp).pixmap(UpdateIcon);
    AlphaImgCtl_Update =
        pictureBox(Pict_UpdatedAvailable, AboutLayout::AlphaImgCtl_Update, updateIcon);
    LblDisponibileUpdate = captionLabel(Pict_UpdatedAvailable, AboutLayout::LblDisponibileUpdate);
    LblDisponibileUpdate->setCursor(Qt::PointingHandCursor);
    LblDisponibileUpdate->setMouseTracking(true);
    LblDisponibileUpdate->installEventFilter(this);

    Pict_Updated = panel(this, AboutLayout::Pict_Updated, windowColour);
    LablAggiornato = captionLabel(Pict_Updated, AboutLayout::LablAggiornato);
    AlphaImgCtl1 =
        pictureBox(Pict_Updated, AboutLayout::AlphaImgCtl1,
                   style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(UpdatedIcon));

    OKButton = new kit::PushButton(QStringLiteral("Ok"), this);
    OKButton->setGeometry(AboutLayout::OKButton);
    OKButton->setEnabled(false);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::close);
}

void FRM_ABOUT1::Resources_Load() {
    captions = AboutCaptionsFor(run.CurrentLanguage);
}

void FRM_ABOUT1::Form_Load() {
    Resources_Load();
    FlatEdit2->setText(captions.WaitCaption);
    Label1->setText(QStringLiteral("© %1 Karnelo").arg(QDate::currentDate().year()));
    Label1->adjustSize();
    LblDisponibileUpdate->setText(captions.UpgradeLinkCaption);
    LblDisponibileUpdate->adjustSize();
    LablAggiornato->setText(captions.UpToDateCaption);
    LablAggiornato->adjustSize();
    showPanel(Panel::None);
}

void FRM_ABOUT1::Form_Activate() {
    if (!versionShown) {
        FlatEdit1->setText(FlatEdit1->text() + QStringLiteral("  ") + LineEnd +
                           captions.VersionCaption + QStringLiteral(": ") +
                           Module_Update::VersionText() + LineEnd);
        versionShown = true;
    }
    // The window paints the version and the wait text while the component is asked.
    delete activation;
    activation = new QObject(this);
    UpdateInfoService* info = run.UpdateInfo.get();
    if (!info) {
        showConnectionTested(false);
        return;
    }
    info->TestConnection(activation, [this](std::optional<bool> connected) {
        showConnectionTested(connected.value_or(false));
    });
}

void FRM_ABOUT1::showConnectionTested(bool connected) {
    UpdateInfoService* info = run.UpdateInfo.get();
    if (!connected || !info) {
        FlatEdit2->setText(captions.NoConnectionCaption + LineEnd);
        showPanel(Panel::None);
        OKButton->setEnabled(true);
        return;
    }
    FlatEdit2->setText(QString());
    info->Refresh(activation, [this](bool) { showRefreshed(); });
}

void FRM_ABOUT1::showRefreshed() {
    UpdateInfoService* info = run.UpdateInfo.get();
    const bool available = info && info->UpdateAvailable().value_or(false);
    const QString lines = captions.UpgradeLinkCaption + QStringLiteral(": ") +
                          (available ? QStringLiteral("True") : QStringLiteral("False")) + LineEnd +
                          captions.NewVersionCaption + QStringLiteral(": ") +
                          (info ? info->NewVersion().value_or(QString()) : QString()) + LineEnd +
                          captions.UpgradeTypeCaption + QStringLiteral(": ") +
                          (info && info->MinorUpgrade().value_or(false) ? QStringLiteral("Minor")
                                                                        : QStringLiteral("Major")) +
                          LineEnd;
    showPanel(available ? Panel::UpdateAvailable : Panel::Updated);
    FlatEdit2->setText(FlatEdit2->text() + lines);
    OKButton->setEnabled(true);
}

void FRM_ABOUT1::showPanel(Panel shown) {
    using namespace AboutLayout;
    const bool update = shown == Panel::UpdateAvailable;
    const bool updated = shown == Panel::Updated;
    Pict_UpdatedAvailable->move(
        update ? PanelShown : QPoint(Pict_UpdatedAvailable->x(), UpdateAvailableHiddenTop));
    Pict_UpdatedAvailable->setVisible(update);
    Pict_Updated->move(updated ? PanelShown : QPoint(UpdatedHiddenLeft, Pict_Updated->y()));
    Pict_Updated->setVisible(updated);
}

void FRM_ABOUT1::setLinkHovered(bool hovered) {
    QFont font = LblDisponibileUpdate->font();
    font.setUnderline(hovered);
    font.setBold(hovered);
    LblDisponibileUpdate->setFont(font);
    LblDisponibileUpdate->setForeColor(hovered ? palette().color(QPalette::Highlight)
                                               : QColor(Qt::black));
    LblDisponibileUpdate->adjustSize();
}

bool FRM_ABOUT1::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return handled;
}

void FRM_ABOUT1::mouseMoveEvent(QMouseEvent* event) {
    setLinkHovered(false);
    QDialog::mouseMoveEvent(event);
}

bool FRM_ABOUT1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LblDisponibileUpdate) {
        if (event->type() == QEvent::MouseMove) {
            setLinkHovered(true);
        } else if (event->type() == QEvent::MouseButtonRelease &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            LblDisponibileUpdate_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FRM_ABOUT1::LblDisponibileUpdate_Click() {
    close();
    UpdateEsegui(closeMainWindow);
}

void FRM_ABOUT1::UpdateEsegui(const std::function<void()>& closeMainWindow) {
    UpdateInfoService* info = run.UpdateInfo.get();
    if (!info || !info->UpdateAvailable().value_or(false))
        return;
    // The link has closed this window already: the hand-over belongs to the main window it
    // closes, the window's parent when it has one.
    QObject* requester = parentWidget() ? static_cast<QObject*>(parentWidget()) : this;
    Module_Update::HandOverToUpdater(services, info, requester, closeMainWindow);
}
