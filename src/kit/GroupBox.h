#pragma once

#include "kit/AppearanceControl.h"

#include <QGroupBox>

namespace kit {

// The kit's group box: a captioned frame around other controls.
class GroupBox : public QGroupBox, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)

public:
    explicit GroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
    explicit GroupBox(const QString& caption, QWidget* parent = nullptr)
        : QGroupBox(caption, parent) {}
};

} // namespace kit
