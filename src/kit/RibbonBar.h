#pragma once

#include "CommandBar.h"
#include "RibbonTab.h"

#include <QList>

namespace kit {

// The ribbon: a row of tabs with their groups. Its own controls stand in the tab row.
class RibbonBar : public CommandBar {
    Q_OBJECT
public:
    RibbonBar(CommandBars* owner, const QString& name, QObject* parent);

    // Inserts a tab at position (1 is the first; out of range appends) and returns it.
    RibbonTab* insertTab(int position, const QString& caption);
    int tabCount() const { return tabs.size(); }
    RibbonTab* tab(int index) const;
    CommandBarControl* findControl(qint32 id) const override;

private:
    QList<RibbonTab*> tabs;
};

} // namespace kit
