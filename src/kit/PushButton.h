/*
 * Joins QPushButton with AppearanceControl and exposes the appearance as a Qt property, so it can
 * be read and set by name.
 */
#pragma once

#include "kit/AppearanceControl.h"

#include <QPushButton>

namespace kit {

// The kit's push button.
class PushButton : public QPushButton, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)

public:
    explicit PushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit PushButton(const QString& caption, QWidget* parent = nullptr)
        : QPushButton(caption, parent) {}
};

} // namespace kit
