#pragma once

#include "ControlList.h"
#include "Options.h"

#include <QObject>
#include <QString>

namespace kit {

// A captioned group of controls on a ribbon tab.
class RibbonGroup : public QObject {
    Q_OBJECT
public:
    RibbonGroup(CommandBars* owner, const QString& caption, int id, QObject* parent);

    QString caption() const { return groupCaption; }
    int id() const { return groupId; }
    // Adds a control at the end of the group.
    CommandBarControl* add(ControlType type, qint32 id, const QString& caption);
    ControlList* controls() const { return list; }
    Options& options() { return groupOptions; }
    const Options& options() const { return groupOptions; }

private:
    QString groupCaption;
    int groupId;
    ControlList* list;
    Options groupOptions;
};

} // namespace kit
