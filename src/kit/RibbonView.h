#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

class QHBoxLayout;
class QToolButton;

namespace kit {

class CommandBars;
class DeferredRebuild;
class CommandBarControl;
class RibbonBar;
class RibbonButton;
class RibbonGroup;

// Draws the command bars' ribbon: the tab row with the tab-row controls at its right end
// (popup buttons open their menu), and the first tab's captioned groups of large buttons.
class RibbonView : public QWidget {
    Q_OBJECT
public:
    explicit RibbonView(CommandBars* bars, QWidget* parent = nullptr);

    // Builds the widgets anew from the model; runs by itself after the model changed.
    void rebuild();
    RibbonButton* buttonFor(qint32 id) const;
    QToolButton* tabRowButtonFor(qint32 id) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleRebuild();
    void applyTheme();
    void controlChanged(CommandBarControl* control);
    void repaintButtons();
    QWidget* buildGroup(RibbonGroup* group);
    QToolButton* buildTabRowButton(CommandBarControl* control);

    CommandBars* commandBars;
    DeferredRebuild* pendingRebuild = nullptr;
    QWidget* content = nullptr;
    // The tab row carries the style's sheet; the rest of the ribbon is drawn by hand.
    QPointer<QWidget> tabRow;
    QHash<const CommandBarControl*, QPointer<RibbonButton>> buttons;
    QHash<const CommandBarControl*, QPointer<QToolButton>> tabRowButtons;
    int currentTab = 0;
};

} // namespace kit
