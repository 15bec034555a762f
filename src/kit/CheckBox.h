/*
 * Adds the shared appearance number to Qt's check box as a property; QCheckBox must stay the first
 * base, as Qt's moc requires.
 */
#pragma once

#include "kit/AppearanceControl.h"

#include <QCheckBox>

namespace kit {

// The kit's check box.
class CheckBox : public QCheckBox, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)

public:
    explicit CheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr)
        : QCheckBox(caption, parent) {}
};

} // namespace kit
