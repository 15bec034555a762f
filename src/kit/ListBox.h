/*
 * Adds an Appearance property to Qt's list widget through AppearanceControl; the list behaviour
 * itself stays Qt's.
 */
#pragma once

#include "kit/AppearanceControl.h"

#include <QListWidget>

namespace kit {

// The kit's list box.
class ListBox : public QListWidget, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)

public:
    explicit ListBox(QWidget* parent = nullptr) : QListWidget(parent) {}
};

} // namespace kit
