/*
 * Gives QRadioButton the appearance property of AppearanceControl; the Qt class has to stay the
 * first base, because moc expects the QObject there.
 */
#pragma once

#include "kit/AppearanceControl.h"

#include <QRadioButton>

namespace kit {

// The kit's option button.
class RadioButton : public QRadioButton, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)

public:
    explicit RadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
    explicit RadioButton(const QString& caption, QWidget* parent = nullptr)
        : QRadioButton(caption, parent) {}
};

} // namespace kit
