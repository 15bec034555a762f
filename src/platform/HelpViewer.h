#pragma once

#include <QMargins>
#include <QPoint>
#include <QString>
#include <optional>

namespace platform {

// A help or calling window, as a native window id cut to 32 bits; 0 is no window.
using HelpWindowHandle = qint32;

// What a full-text search command carries.
struct HelpSearchQuery {
    bool unicodeStrings = false;
    QString searchQuery;
    qint32 proximity = 0;
    bool stemmedSearch = false;
    bool titleOnly = false;
    bool execute = false;
    QString window;
};

// What a keyword or associative-link lookup carries; an absent field was handed over as null.
struct HelpLinkLookup {
    bool reserved = false;
    QString keywords;
    std::optional<QString> url;
    std::optional<QString> msgText;
    std::optional<QString> msgTitle;
    std::optional<QString> window;
    bool indexOnFail = false;
};

// A text pop-up: a numbered topic of a text file in the help file, or a text of its own.
struct HelpPopup {
    qint32 idString = 0;
    std::optional<QString> text;
    // Where the pop-up's top centre goes, in screen pixels.
    QPoint position;
    // Colour references: red in the lowest byte, then green, then blue.
    quint32 foreground = 0;
    quint32 background = 0;
    QMargins margins{-1, -1, -1, -1};
    // "Name, size, charset, Bold Italic Underline".
    QString font;
};

// Shows compiled help files. The full command set of the help class goes through here too.
// A target names the help file, optionally followed by ">" and a window type.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Opens the help file at its default topic; false when it cannot be shown.
    virtual bool openHelpFile(const QString& path) = 0;

    // Each display command returns the help window it showed, or 0.
    // A topic left out shows the file's default topic.
    virtual HelpWindowHandle displayTopic(HelpWindowHandle owner, const QString& target,
                                          const std::optional<QString>& topic) = 0;
    virtual HelpWindowHandle displayContents(HelpWindowHandle owner, const QString& target) = 0;
    virtual HelpWindowHandle displayIndex(HelpWindowHandle owner, const QString& target) = 0;
    virtual HelpWindowHandle displaySearch(HelpWindowHandle owner, const QString& target,
                                           const HelpSearchQuery& query) = 0;
    virtual HelpWindowHandle helpContext(HelpWindowHandle owner, const QString& target,
                                         qint32 contextId) = 0;
    virtual HelpWindowHandle keywordLookup(HelpWindowHandle owner, const QString& file,
                                           const HelpLinkLookup& lookup) = 0;
    virtual HelpWindowHandle associativeLinkLookup(HelpWindowHandle owner, const QString& file,
                                                   const HelpLinkLookup& lookup) = 0;
    // file is "help file::/text file" for a topic of a text file, absent for a text of its own.
    virtual bool displayTextPopup(HelpWindowHandle owner, const std::optional<QString>& file,
                                  const HelpPopup& popup) = 0;
    virtual void closeAll() = 0;

    // Puts a window into the "what's this" context-help mode.
    virtual void enterContextHelpMode(HelpWindowHandle window) = 0;
    // Removes the jump-to-address item from a help window's menu.
    virtual void removeJumpToAddressItem(HelpWindowHandle window) = 0;
};

} // namespace platform
