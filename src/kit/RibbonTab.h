/*
 * Models one ribbon page as data without widgets: RibbonView reads its groups to build buttons,
 * and RibbonBar searches them by control id.
 */
#pragma once

#include "Options.h"
#include "RibbonGroup.h"

#include <QList>
#include <QObject>
#include <QString>

namespace kit {

// One tab of the ribbon with its groups.
class RibbonTab : public QObject {
    Q_OBJECT
public:
    RibbonTab(CommandBars* owner, const QString& caption, QObject* parent);

    QString caption() const { return tabCaption; }
    RibbonGroup* addGroup(const QString& caption, int id);
    int groupCount() const { return groups.size(); }
    // Null when index is outside 0 to groupCount() - 1.
    RibbonGroup* group(int index) const;
    CommandBarControl* findControl(qint32 id) const;
    Options& options() { return tabOptions; }
    const Options& options() const { return tabOptions; }

private:
    // May be null; addGroup then reports no change.
    CommandBars* bars;
    QString tabCaption;
    QList<RibbonGroup*> groups;
    Options tabOptions;
};

} // namespace kit
