// The display commands of HTMLHelp: each opens the help file in the help viewer and keeps the
// handle of the window the viewer showed. A missing viewer makes them do nothing.
#include "HTMLHelp.h"

#include "platform/Services.h"

namespace {

// Lets the lookup record tell a text that was not set from one that was.
std::optional<QString> nullWhenEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

// Joins file and window type with ">", so "guide.chm" and "main" give "guide.chm>main". A window
// name of blanks only counts as none.
QString HTMLHelp::helpTarget() const {
    if (m_HHWindow.trimmed().isEmpty())
        return m_CHMFile;
    return m_CHMFile + QLatin1Char('>') + m_HHWindow;
}

// The caller's window becomes the owner only when show-on-top is set; otherwise the viewer gets 0
// for no owner.
platform::HelpWindowHandle HTMLHelp::ownerWindow(platform::HelpWindowHandle Callingform) const {
    return m_HHShowOnTop ? Callingform : 0;
}

// The window type travels inside the record here, which is why the lookup commands pass the bare
// file name instead of helpTarget().
platform::HelpLinkLookup HTMLHelp::lookupRecord(const QString& keywords) const {
    platform::HelpLinkLookup record;
    record.keywords = keywords;
    record.url = nullWhenEmpty(m_HHDefaultURL);
    record.msgText = nullWhenEmpty(m_HHMsgText);
    record.msgTitle = nullWhenEmpty(m_HHMsgTitle);
    if (!m_HHWindow.trimmed().isEmpty())
        record.window = m_HHWindow;
    return record;
}

// The ending is checked first, so a wrong name is reported without a search for the file.
// EnsureFileExists takes m_CHMFile by non-const reference and may change it, so targets must be
// built after this call.
bool HTMLHelp::helpFileReady() {
    return ValidateCHMFile(m_CHMFile) && EnsureFileExists(m_CHMFile);
}

void HTMLHelp::HHDisplayTopicURL(platform::HelpWindowHandle Callingform) {
    // The file is checked before the viewer, so a wrong file name is reported even when there is
    // no viewer.
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    m_HHWndHandle =
        m_services.helpViewer->displayTopic(ownerWindow(Callingform), helpTarget(), m_HHTopicURL);
}

void HTMLHelp::HHDisplayTopicID(platform::HelpWindowHandle Callingform) {
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    m_HHWndHandle =
        m_services.helpViewer->helpContext(ownerWindow(Callingform), helpTarget(), m_HHTopicID);
}

void HTMLHelp::HHDisplaySearch(platform::HelpWindowHandle Callingform) {
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    platform::HelpSearchQuery query;
    // Asks for the search to be run; the other query fields keep their defaults.
    query.execute = true;
    m_HHWndHandle =
        m_services.helpViewer->displaySearch(ownerWindow(Callingform), helpTarget(), query);
}

void HTMLHelp::HHDisplayKeyword(platform::HelpWindowHandle Callingform) {
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    const platform::HelpWindowHandle owner = ownerWindow(Callingform);
    // The help file is opened without a topic before the keyword is looked up in it. The handle
    // from the lookup then replaces the one stored here.
    m_HHWndHandle = m_services.helpViewer->displayTopic(owner, m_CHMFile, std::nullopt);
    m_HHWndHandle =
        m_services.helpViewer->keywordLookup(owner, m_CHMFile, lookupRecord(m_HHKeyword));
}

void HTMLHelp::HHDisplayIndex(platform::HelpWindowHandle Callingform) {
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    m_HHWndHandle = m_services.helpViewer->displayIndex(ownerWindow(Callingform), helpTarget());
}

void HTMLHelp::HHDisplayContents(platform::HelpWindowHandle Callingform) {
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    m_HHWndHandle = m_services.helpViewer->displayContents(ownerWindow(Callingform), helpTarget());
}

void HTMLHelp::HHDisplayALink(platform::HelpWindowHandle Callingform) {
    if (!helpFileReady() || !m_services.helpViewer)
        return;
    // Unlike the keyword command, this goes straight to the lookup without opening the file first.
    m_HHWndHandle = m_services.helpViewer->associativeLinkLookup(
        ownerWindow(Callingform), m_CHMFile, lookupRecord(m_HHALink));
}

void HTMLHelp::HHClose() {
    if (m_services.helpViewer)
        m_services.helpViewer->closeAll();
}

void HTMLHelp::HHInvokeWhatsThisHelp(platform::HelpWindowHandle Callingform) {
    // The calling window is passed on whatever show-on-top says, and no help file needs to be set.
    if (m_services.helpViewer)
        m_services.helpViewer->enterContextHelpMode(Callingform);
}

void HTMLHelp::HHDeleteJumpURLSysMenu(platform::HelpWindowHandle HH_hWnd) {
    // Acts on the window given, not on the handle kept from the last display command.
    if (m_services.helpViewer)
        m_services.helpViewer->removeJumpToAddressItem(HH_hWnd);
}
