/*
 * Stands in for the help viewer by turning each command into a Call and appending it to one list,
 * so a test can check both the contents and the order of commands. The overrides build a Call
 * through make, fill in the field their command carries, and pass it to record. Window-returning
 * commands all report the same windowHandle. Opening a help file runs on a separate track, with
 * its own list and result, and adds no Call.
 */
#pragma once

#include "platform/HelpViewer.h"

#include <QList>
#include <QStringList>

// Records the help files it was asked to open and every command it was sent.
class FakeHelpViewer : public platform::HelpViewer {
public:
    // The command values of the help viewer's published interface.
    enum Command {
        DisplayTopic = 0,
        DisplayToc = 1,
        DisplayIndex = 2,
        DisplaySearch = 3,
        KeywordLookup = 13,
        DisplayTextPopup = 14,
        HelpContext = 15,
        CloseAll = 18,
        AlinkLookup = 19,
        ContextHelpMode = 1000,
        RemoveJumpItem = 1001,
    };

    // One struct serves all commands: make sets command, owner and target, and a field the command
    // does not carry keeps its default. Check command first, since a contextId of 0 may be a real
    // argument of HelpContext or just the default of another command.
    struct Call {
        Command command = DisplayTopic;
        platform::HelpWindowHandle owner = 0;
        // The target or file; absent for a pop-up of its own text.
        std::optional<QString> target;
        std::optional<QString> topic;
        qint32 contextId = 0;
        platform::HelpSearchQuery search;
        platform::HelpLinkLookup lookup;
        platform::HelpPopup popup;
    };

    // Does not go through record, so the order between opening a file and sending commands can't
    // be read from the two lists. The path is listed even when openResult is false.
    bool openHelpFile(const QString& path) override {
        openedFiles.append(path);
        return openResult;
    }
    platform::HelpWindowHandle displayTopic(platform::HelpWindowHandle owner, const QString& target,
                                            const std::optional<QString>& topic) override {
        Call call = make(DisplayTopic, owner, target);
        call.topic = topic;
        return record(call);
    }
    platform::HelpWindowHandle displayContents(platform::HelpWindowHandle owner,
                                               const QString& target) override {
        return record(make(DisplayToc, owner, target));
    }
    platform::HelpWindowHandle displayIndex(platform::HelpWindowHandle owner,
                                            const QString& target) override {
        return record(make(DisplayIndex, owner, target));
    }
    platform::HelpWindowHandle displaySearch(platform::HelpWindowHandle owner,
                                             const QString& target,
                                             const platform::HelpSearchQuery& query) override {
        Call call = make(DisplaySearch, owner, target);
        call.search = query;
        return record(call);
    }
    platform::HelpWindowHandle helpContext(platform::HelpWindowHandle owner, const QString& target,
                                           qint32 contextId) override {
        Call call = make(HelpContext, owner, target);
        call.contextId = contextId;
        return record(call);
    }
    platform::HelpWindowHandle keywordLookup(platform::HelpWindowHandle owner, const QString& file,
                                             const platform::HelpLinkLookup& lookup) override {
        Call call = make(KeywordLookup, owner, file);
        call.lookup = lookup;
        return record(call);
    }
    platform::HelpWindowHandle
    associativeLinkLookup(platform::HelpWindowHandle owner, const QString& file,
                          const platform::HelpLinkLookup& lookup) override {
        // Fills the same lookup field as keywordLookup does; only the command value tells the two
        // kinds of lookup apart in calls.
        Call call = make(AlinkLookup, owner, file);
        call.lookup = lookup;
        return record(call);
    }
    bool displayTextPopup(platform::HelpWindowHandle owner, const std::optional<QString>& file,
                          const platform::HelpPopup& popup) override {
        Call call = make(DisplayTextPopup, owner, file);
        call.popup = popup;
        // The window handle from record is dropped, because a pop-up reports success through
        // popupResult; changing windowHandle has no effect here.
        record(call);
        return popupResult;
    }
    // The target here is an optional that holds a null QString, so has_value() is true, unlike the
    // two window commands below, which store nullopt.
    void closeAll() override { record(make(CloseAll, 0, QString())); }
    void enterContextHelpMode(platform::HelpWindowHandle window) override {
        record(make(ContextHelpMode, window, std::nullopt));
    }
    void removeJumpToAddressItem(platform::HelpWindowHandle window) override {
        record(make(RemoveJumpItem, window, std::nullopt));
    }

    QStringList openedFiles;
    bool openResult = true;
    QList<Call> calls;
    // The window each display command reports; 0 plays a viewer that showed nothing.
    platform::HelpWindowHandle windowHandle = 4242;
    bool popupResult = true;

private:
    static Call make(Command command, platform::HelpWindowHandle owner,
                     const std::optional<QString>& target) {
        Call call;
        call.command = command;
        call.owner = owner;
        call.target = target;
        return call;
    }
    // Stores a copy of the call, so fields must be set before this runs; later changes to the
    // caller's Call don't reach the list.
    platform::HelpWindowHandle record(const Call& call) {
        calls.append(call);
        return windowHandle;
    }
};
