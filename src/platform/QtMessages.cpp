/*
 * Maps the platform's message and input requests onto Qt's modal dialogs and their results back.
 * Both calls block until the user answers and take the active window as parent, so the box belongs
 * to the window in use.
 */
#include "platform/QtMessages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::Icon boxIcon(Messages::Icon icon) {
    switch (icon) {
    case Messages::Icon::Information:
        return QMessageBox::Information;
    case Messages::Icon::Warning:
        return QMessageBox::Warning;
    case Messages::Icon::Critical:
        return QMessageBox::Critical;
    case Messages::Icon::Question:
        return QMessageBox::Question;
    case Messages::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(Messages::Buttons buttons) {
    switch (buttons) {
    case Messages::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Messages::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Messages::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Messages::Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

} // namespace

Messages::Answer QtMessages::show(const QString& text, Icon icon, Buttons buttons,
                                  const QString& title) {
    QMessageBox box(boxIcon(icon), title, text, boxButtons(buttons), QApplication::activeWindow());
    // By default Qt guesses the format, and text that looks like markup would be rendered instead
    // of shown.
    box.setTextFormat(Qt::PlainText);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        // Any other result counts as Ok when that is the sole button and as Cancel otherwise, even
        // for YesNo, which has no Cancel button.
        return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

bool QtMessages::input(const QString& prompt, const QString& title, QString& value) {
    bool ok = false;
    // The value passed in is the initial text. Confirming an empty field is a valid entry, so ok,
    // not the text, tells a cancel apart.
    const QString entered = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                                  QLineEdit::Normal, value, &ok);
    if (ok)
        value = entered;
    return ok;
}

} // namespace platform
