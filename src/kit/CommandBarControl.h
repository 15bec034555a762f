#pragma once

#include <QObject>
#include <QString>

namespace kit {

class CommandBars;
class CommandBar;

enum class ControlType { Button = 1, Popup = 2, ButtonPopup = 3 };

// Control flag: the control stands at the right end of its row.
constexpr int FlagRightAlign = 1;

// One button or menu item of the command bars. Its command id also names its icon in the
// image manager. Kinds Popup and ButtonPopup carry a popup bar of their own.
class CommandBarControl : public QObject {
    Q_OBJECT
public:
    CommandBarControl(CommandBars* owner, ControlType type, qint32 id, const QString& caption,
                      QObject* parent);

    CommandBars* owner() const { return bars; }
    ControlType type() const { return kind; }

    qint32 id() const { return commandId; }
    void setId(qint32 id);
    QString caption() const { return captionText; }
    void setCaption(const QString& text);
    QString toolTipText() const { return toolTip; }
    void setToolTipText(const QString& text);
    QString descriptionText() const { return description; }
    void setDescriptionText(const QString& text);
    QString category() const { return categoryText; }
    void setCategory(const QString& text);
    // A separator line is drawn before a control that begins a group (not before the first).
    bool beginGroup() const { return groupStart; }
    void setBeginGroup(bool on);
    bool checked() const { return isChecked; }
    void setChecked(bool on);
    bool enabled() const { return isEnabled; }
    void setEnabled(bool on);
    bool visible() const { return isVisible; }
    void setVisible(bool on);
    int flags() const { return controlFlags; }
    void setFlags(int flags);

    // The popup bar of a Popup or ButtonPopup control, nullptr for a plain button.
    CommandBar* commandBar() const { return popup; }

    // Raises the command bars' execute event for this control.
    void execute();

private:
    void changed();

    CommandBars* bars;
    ControlType kind;
    qint32 commandId;
    QString captionText;
    QString toolTip;
    QString description;
    QString categoryText;
    bool groupStart = false;
    bool isChecked = false;
    bool isEnabled = true;
    bool isVisible = true;
    int controlFlags = 0;
    CommandBar* popup = nullptr;
};

} // namespace kit
