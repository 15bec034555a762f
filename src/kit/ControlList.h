#pragma once

#include "CommandBarControl.h"

#include <QList>
#include <QObject>

namespace kit {

// The ordered controls of a bar, a popup bar or a ribbon group.
class ControlList : public QObject {
    Q_OBJECT
public:
    ControlList(CommandBars* owner, QObject* parent);

    // Adds a control of that kind at the end and returns it.
    CommandBarControl* add(ControlType type, qint32 id, const QString& caption);
    int count() const { return items.size(); }
    CommandBarControl* at(int index) const;
    const QList<CommandBarControl*>& all() const { return items; }
    // The first control with that id, also inside the popup bars of these controls.
    CommandBarControl* find(qint32 id) const;

private:
    CommandBars* bars;
    QList<CommandBarControl*> items;
};

} // namespace kit
