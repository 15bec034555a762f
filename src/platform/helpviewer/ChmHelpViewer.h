#pragma once

#include "HelpTopic.h"
#include "platform/HelpViewer.h"

#include <QList>
#include <QPointer>

class QWidget;

namespace platform {

class HelpPopupWindow;
class HelpWindow;
class Messages;
class Shell;

// The help viewer of this platform: shows compiled help files in windows of its own, one per
// file, and carries out every command of the help class. A file that is no compiled help file,
// or is damaged, is refused with a message; nothing read from it is trusted.
class ChmHelpViewer : public HelpViewer {
public:
    // messages shows refusals and the messages of lookups that find nothing; shell opens the
    // web links of the topics.
    ChmHelpViewer(Messages* messages, Shell* shell);
    ~ChmHelpViewer() override;

    bool openHelpFile(const QString& path) override;
    HelpWindowHandle displayTopic(HelpWindowHandle owner, const QString& target,
                                  const std::optional<QString>& topic) override;
    HelpWindowHandle displayContents(HelpWindowHandle owner, const QString& target) override;
    HelpWindowHandle displayIndex(HelpWindowHandle owner, const QString& target) override;
    HelpWindowHandle displaySearch(HelpWindowHandle owner, const QString& target,
                                   const HelpSearchQuery& query) override;
    HelpWindowHandle helpContext(HelpWindowHandle owner, const QString& target,
                                 qint32 contextId) override;
    HelpWindowHandle keywordLookup(HelpWindowHandle owner, const QString& file,
                                   const HelpLinkLookup& lookup) override;
    HelpWindowHandle associativeLinkLookup(HelpWindowHandle owner, const QString& file,
                                           const HelpLinkLookup& lookup) override;
    bool displayTextPopup(HelpWindowHandle owner, const std::optional<QString>& file,
                          const HelpPopup& popup) override;
    void closeAll() override;
    void enterContextHelpMode(HelpWindowHandle window) override;
    void removeJumpToAddressItem(HelpWindowHandle window) override;

    // The help windows open now.
    QList<HelpWindow*> windows() const;
    QList<HelpPopupWindow*> popups() const;

private:
    // The window of a target's help file, opened when needed; null after a refusal.
    HelpWindow* window(HelpWindowHandle owner, const QString& target);
    HelpWindowHandle show(HelpWindow* window);
    // Closes a window that a command opened but did not get to show.
    void discardUnshown(HelpWindow* window);
    // Shows the topic found, lets the user choose among several, or shows what the lookup asks
    // for when nothing was found.
    HelpWindowHandle lookup(HelpWindow* window, const HelpLinkLookup& lookup,
                            const QList<HelpTopic>& topics);

    Messages* m_messages;
    Shell* m_shell;
    QList<QPointer<HelpWindow>> m_windows;
    QList<QPointer<HelpPopupWindow>> m_popups;
};

} // namespace platform
