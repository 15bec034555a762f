#pragma once

#include "platform/HelpViewer.h"
#include "platform/Registry.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {
struct Services;
}

// The value FindRegValue gives back: the name asked for and "stored name=data<NUL><CR>", or two
// empty texts when nothing was found.
struct RegValueEntry {
    QString ValueName;
    QString Entry;
};

// Shows compiled help files through the help viewer: contents, index, search, topics, keyword and
// associative-link lookups and text pop-ups; registers help-file folders and reports the
// installed help viewer and browser engine. A caller sets the input properties, calls an
// operation and reads the outcome from the output properties; problems are shown to the user in
// boxes captioned "HTML Help Class". Paths use "/" as the separator on this platform.
class HTMLHelp {
public:
    explicit HTMLHelp(const platform::Services& services);

    // Free for the caller's use; the class never reads or writes them.
    QPointer<QObject> frm;
    qint32 hwnd = 0;
    qint32 lpPrevWndFunc = 0;

    void HHDeleteJumpURLSysMenu(platform::HelpWindowHandle HH_hWnd);
    void HHDisplayTopicURL(platform::HelpWindowHandle Callingform = 0);
    void HHDisplayTopicID(platform::HelpWindowHandle Callingform = 0);
    void HHDisplaySearch(platform::HelpWindowHandle Callingform = 0);
    void HHDisplayKeyword(platform::HelpWindowHandle Callingform = 0);
    void HHDisplayIndex(platform::HelpWindowHandle Callingform = 0);
    void HHDisplayContents(platform::HelpWindowHandle Callingform = 0);
    void HHDisplayALink(platform::HelpWindowHandle Callingform = 0);
    void HHRegister(QString& FileToRegister);
    void HHUnRegister(QString& FileToUnRegister);
    void HHCheckRegistry(const QString& FileToCheck);
    void HHClose();
    // False when the pop-up's text could not be had or the viewer could not be reached.
    bool HHDisplayPopup(platform::HelpWindowHandle Callingform);
    void HHInvokeWhatsThisHelp(platform::HelpWindowHandle Callingform);
    bool HHVerifyMinConfig(qint32 MinHHVersion, qint32 MinIEVersion);
    bool EnsureFileExists(QString& FileToFind);
    QString HHSetHelpFile(qint16 intSelHelpFile) const;

    void setHHWindow(const QString& vData) { m_HHWindow = vData; }
    QString HHWindow() const { return m_HHWindow; }
    void setHHTopicURL(const QString& vData) { m_HHTopicURL = vData; }
    QString HHTopicURL() const { return m_HHTopicURL; }
    void setHHTopicID(qint32 vData) { m_HHTopicID = vData; }
    qint32 HHTopicID() const { return m_HHTopicID; }
    void setHHMsgTitle(const QString& vData) { m_HHMsgTitle = vData; }
    QString HHMsgTitle() const { return m_HHMsgTitle; }
    void setHHMsgText(const QString& vData) { m_HHMsgText = vData; }
    QString HHMsgText() const { return m_HHMsgText; }
    void setHHKeyword(const QString& vData) { m_HHKeyword = vData; }
    QString HHKeyword() const { return m_HHKeyword; }
    void setHHDefaultURL(const QString& vData) { m_HHDefaultURL = vData; }
    QString HHDefaultURL() const { return m_HHDefaultURL; }
    void setHHALink(const QString& vData) { m_HHALink = vData; }
    QString HHALink() const { return m_HHALink; }
    void setCHMFile(const QString& vData) { m_CHMFile = vData; }
    QString CHMFile() const { return m_CHMFile; }
    void setHHShowOnTop(bool vData) { m_HHShowOnTop = vData; }
    bool HHShowOnTop() const { return m_HHShowOnTop; }
    QString HHRegFileName() const { return m_HHRegFileName; }
    QString HHRegFilePath() const { return m_HHRegFilePath; }
    bool HHRegFileExists() const { return m_HHRegFileExists; }
    void setHHPopupFile(const QString& vData) { m_HHPopupFile = vData; }
    void setHHPopupID(qint32 vData) { m_HHPopupID = vData; }
    void setHHPopupText(const QString& vData) { m_HHPopupText = vData; }
    void setHHPopupType(qint32 vData) { m_HHPopupType = vData; }
    void setHHPopupTextColor(quint32 vData) { m_HHPopupTextColor = vData; }
    void setHHPopupBackColor(quint32 vData) { m_HHPopupBackColor = vData; }
    void setHHPopupCustomTextColor(quint32 vData) { m_HHPopupCustomTextColor = vData; }
    void setHHPopupCustomBackColor(quint32 vData) { m_HHPopupCustomBackColor = vData; }
    void setHHPopupCustomColors(bool vData) { m_HHPopupCustomColors = vData; }
    bool HHPopupCustomColors() const { return m_HHPopupCustomColors; }
    void setHHPopupTextFont(const QString& vData) { m_HHPopupTextFont = vData; }
    void setHHPopupTextSize(const QString& vData) { m_HHPopupTextSize = vData; }
    void setHHPopupTextBold(bool vData) { m_HHPopupTextBold = vData; }
    void setHHPopupTextItalic(bool vData) { m_HHPopupTextItalic = vData; }
    void setHHPopupTextUnderline(bool vData) { m_HHPopupTextUnderline = vData; }
    bool HHInstalled() const;
    QString HHVersion();
    QString IEVersion();
    QString HHFriendlyName();
    QString IEFriendlyName();
    // "Returns the handle of the HTML Help window opened by one of the Display* methods except
    // HHDisplayPopup"
    platform::HelpWindowHandle HHWndHandle() const;

private:
    QString GetFileVersion(const QString& path) const;
    bool ValidateCHMFile(const QString& name) const;
    bool ValidatePopupFile(const QString& name) const;
    RegValueEntry FindRegValue(const QString& root, const QString& subKey,
                               const QString& name) const;
    bool EnumRegSubKeys(const QString& subKey) const;
    void GetHHVersion();
    void GetIEVersion();
    void GetHHFriendlyName();
    void GetIEFriendlyName();
    // Reads the file named by a class registration and stores its version text in version.
    void GetServerVersion(const QString& classKey, const QString& notRegistered,
                          const QString& notFound, QString& version);
    int ErrorMsg(const QString& text) const;
    int WarningMsg(const QString& text) const;
    int InfoMsg(const QString& text) const;

    // The help file and window type that the display commands name.
    QString helpTarget() const;
    platform::HelpWindowHandle ownerWindow(platform::HelpWindowHandle Callingform) const;
    platform::HelpLinkLookup lookupRecord(const QString& keywords) const;
    // The checks every display command makes first; false when it must stop.
    bool helpFileReady();
    void resetPopupSettings();
    QString launcherFolder() const;

    const platform::Services& m_services;

    QString m_HHWindow;
    QString m_HHTopicURL;
    qint32 m_HHTopicID = 0;
    QString m_HHMsgTitle;
    QString m_HHMsgText;
    QString m_HHKeyword;
    QString m_HHDefaultURL;
    QString m_HHALink;
    QString m_CHMFile;
    bool m_HHShowOnTop = false;
    QString m_HHRegFileName;
    QString m_HHRegFilePath;
    bool m_HHRegFileExists = false;
    QString m_HHPopupFile;
    qint32 m_HHPopupID = 0;
    QString m_HHPopupText;
    qint32 m_HHPopupType = 0;
    quint32 m_HHPopupTextColor = 0;
    quint32 m_HHPopupBackColor = 0;
    quint32 m_HHPopupCustomTextColor = 0;
    quint32 m_HHPopupCustomBackColor = 0;
    bool m_HHPopupCustomColors = false;
    QString m_HHPopupTextFont;
    QString m_HHPopupTextSize;
    bool m_HHPopupTextBold = false;
    bool m_HHPopupTextItalic = false;
    bool m_HHPopupTextUnderline = false;
    QString m_HHVersion;
    QString m_IEVersion;
    QString m_HHFriendlyName;
    QString m_IEFriendlyName;
    platform::HelpWindowHandle m_HHWndHandle = 0;
};
