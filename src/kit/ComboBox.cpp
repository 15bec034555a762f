#include "ComboBox.h"

#include <QSignalBlocker>

namespace kit {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_adding && index >= 0)
            Q_EMIT selectionChanged(index);
    });
}

void ComboBox::addEntry(const QString& text) {
    const int selected = currentIndex();
    m_adding = true;
    addItem(text);
    // QComboBox selects the first entry of an empty list by itself; the kit does not.
    if (currentIndex() != selected) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(selected);
    }
    m_adding = false;
}

} // namespace kit
