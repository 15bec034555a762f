#pragma once

#include "kit/AppearanceControl.h"

#include <QComboBox>

namespace kit {

// The kit's drop-down list. Unlike a plain QComboBox, adding entries never selects one: the list
// starts with no selection until the user or the program picks an entry.
class ComboBox : public QComboBox, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)

public:
    explicit ComboBox(QWidget* parent = nullptr);

    // Appends an entry; the selection stays as it was.
    void addEntry(const QString& text);
    int entryCount() const { return count(); }
    QString entryText(int index) const { return itemText(index); }
    // The selected entry's index, -1 when none is selected.
    int listIndex() const { return currentIndex(); }
    void setListIndex(int index) { setCurrentIndex(index); }

Q_SIGNALS:
    // An entry was selected, by the user or by setListIndex.
    void selectionChanged(int index);

private:
    bool m_adding = false;
};

} // namespace kit
