/*
 * Builds the splash in code and then lets one timer drive the rest of its life. The constructor
 * lays out the logo, the labels and the sweep, fills in the texts and starts the timer. A tick
 * shows the main window if that is still to be done and adds to the count. Both the count and a
 * left click end in close(), and closeEvent does the final work: it stops the timer, clears
 * run.SplashRunning and emits closed(). The splash keeps a reference to services, which must
 * therefore live as long as it does.
 */
#include "frmSplash.h"

#include "core/RunState.h"
#include "core/Twips.h"
#include "kit/Pictures.h"
#include "kit/TextColour.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "startup/SplashSweep.h"
#include "startup/SplashTexts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <exception>

namespace {

// The design was laid out in twips.
constexpr int px(int twips) {
    return core::TwipsToPixels(twips);
}

const QString LegalNotice = QStringLiteral(
    "Warning: this product is protected by copyright law and international treaties. "
    "Unauthorised copying or distribution of this product, or of any part of it, is prohibited "
    "and may result in civil and criminal penalties.");

// The parent owns the label and deletes it. Mouse events pass through to the splash, so a click on
// a text closes it just as a click beside the text does.
QLabel* makeLabel(QWidget* parent, const QRect& place, const QString& family, int pointSize) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font(family);
    font.setPointSize(pointSize);
    label->setFont(font);
    kit::SetTextColour(label, Qt::white);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

frmSplash::frmSplash(const platform::Services& services, RunState& run,
                     std::function<void()> showMainWindow, int intervalMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services(services), run(run), showMainWindow(std::move(showMainWindow)) {
    setFixedSize(px(7710), px(3900));
    setCursor(Qt::WaitCursor);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x2B, 0x57, 0x9A));
    setPalette(palette);

    // The logo is optional: without the picture the splash simply shows none. It is stretched over
    // its place, as the design's picture box stretches it.
    const QRect logoPlace(px(225), px(150), px(2580), px(1080));
    if (const QPixmap picture = kit::PicturePixmap(QStringLiteral("logo.svg"), logoPlace.size());
        !picture.isNull()) {
        auto* logo = new QLabel(this);
        logo->setGeometry(logoPlace);
        logo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        logo->setPixmap(picture);
        logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    LabelCodiceArt =
        makeLabel(this, QRect(px(5250), px(75), px(2355), px(195)), QStringLiteral("Tahoma"), 8);
    LabelCodiceArt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6 =
        makeLabel(this, QRect(px(75), px(1350), px(7530), px(765)), QStringLiteral("Segoe UI"), 26);
    auto* Label1 =
        makeLabel(this, QRect(px(225), px(2550), px(7320), px(900)), QStringLiteral("Tahoma"), 8);
    Label1->setText(LegalNotice);
    auto* sweep = new SplashSweep(this);
    sweep->setGeometry(px(2175), px(3525), px(3840), px(345));

    // The available area leaves out panels and docks. The size was fixed above, so rect() already
    // has its final measure here.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    // Has to follow the creation of Label6 and LabelCodiceArt, since it writes to both.
    Form_Load();

    // The timer runs from the moment the splash is made, as the splash is loaded to be shown.
    Timer1.setInterval(intervalMs);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1.start();
}

QString frmSplash::TitleText() const {
    return Label6->text();
}

QString frmSplash::IdentificationText() const {
    return LabelCodiceArt->text();
}

// Asks for the label's own hidden flag, so the answer is right even while the splash itself has
// not been shown yet; isVisible() would be false then.
bool frmSplash::IdentificationVisible() const {
    return !LabelCodiceArt->isHidden();
}

void frmSplash::Form_Load() {
    Label6->setText(SplashTexts::TitleLine(services.appTitle, BENCHLIGHT_VERSION_MAJOR));
    const QString identification = SplashTexts::IdentificationLine(
        run.ProductCode, BENCHLIGHT_VERSION_MAJOR, BENCHLIGHT_VERSION_MINOR, run.SplashBuildNumber,
        BENCHLIGHT_VERSION_REVISION);
    LabelCodiceArt->setText(identification);
    LabelCodiceArt->setHidden(identification.isEmpty());
}

void frmSplash::Timer1_Timer() {
    ShowMainWindowOnce();
    elapsed += TickMs;
    // The comparison is strict: the fifth tick reaches 2500 and keeps the splash open, the sixth
    // reaches 3000 and closes it.
    if (elapsed > CloseAfterMs)
        close();
}

// The main window is shown once: a user who closed it while the splash is up has ended it.
void frmSplash::ShowMainWindowOnce() {
    if (mainWindowShown)
        return;
    // Set before the call, so that a tick or click handled while showMainWindow is still running
    // does not call it again. A failed attempt counts as shown too and is not repeated.
    mainWindowShown = true;
    try {
        if (showMainWindow)
            showMainWindow();
    } catch (const std::exception& failure) {
        // A standard exception ends here as a message instead of travelling on into Qt's event
        // handling; the tick or click that led here then carries on.
        if (services.messages)
            services.messages->show(QString::fromLocal8Bit(failure.what()),
                                    platform::Messages::Icon::None, platform::Messages::Buttons::Ok,
                                    services.appTitle);
    }
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // A click before the first tick would otherwise leave the program with no window at all.
    ShowMainWindowOnce();
    close();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    event->accept();
    // A further close event is accepted but has no other effect, so closed() is emitted once at
    // most.
    if (hasClosed)
        return;
    hasClosed = true;
    Timer1.stop();
    // Cleared before the signal, so that whatever is connected to closed() already finds the
    // splash marked as gone.
    run.SplashRunning = false;
    Q_EMIT closed();
}
