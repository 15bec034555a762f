// Text pop-ups of HTMLHelp. The look settings go back to their defaults after every pop-up that
// is shown, so each pop-up starts from the defaults unless the caller sets them again.
#include "HTMLHelp.h"

#include "PathHelpers.h"
#include "PopupFont.h"

#include "platform/Services.h"

#include <QCursor>

namespace {

enum PopupKind { None = 0, TextFileTopic = 1, StringResource = 2, OwnText = 4 };

// Pop-ups are placed at this fixed x; only the cursor's y is taken.
constexpr int PopupX = 800;

} // namespace

bool HTMLHelp::ValidatePopupFile(const QString& name) const {
    if (!EndsWithNoCase(name, QStringLiteral("txt"))) {
        WarningMsg(QStringLiteral("The file specified as the text popup source, '") + name +
                   QStringLiteral("', is not a valid popup file."));
        return false;
    }
    return true;
}

void HTMLHelp::resetPopupSettings() {
    m_HHPopupTextColor = 0;
    m_HHPopupBackColor = 0;
    m_HHPopupCustomTextColor = 0;
    m_HHPopupCustomBackColor = 0;
    m_HHPopupTextFont = QStringLiteral("Arial");
    m_HHPopupTextSize = QStringLiteral("10");
    m_HHPopupTextBold = false;
    m_HHPopupTextItalic = false;
    m_HHPopupTextUnderline = false;
}

bool HTMLHelp::HHDisplayPopup(platform::HelpWindowHandle Callingform) {
    if (m_HHPopupType == None)
        return true;
    if (m_HHPopupType == TextFileTopic && !helpFileReady())
        return true;

    platform::HelpPopup popup;
    popup.position = QPoint(PopupX, QCursor::pos().y());
    popup.foreground = m_HHPopupCustomColors ? m_HHPopupCustomTextColor : m_HHPopupTextColor;
    popup.background = m_HHPopupCustomColors ? m_HHPopupCustomBackColor : m_HHPopupBackColor;
    popup.font = PopupFontText(m_HHPopupTextFont, m_HHPopupTextSize, m_HHPopupTextBold,
                               m_HHPopupTextItalic, m_HHPopupTextUnderline);
    switch (m_HHPopupType) {
    case StringResource:
        // The program carries no string resources, so no such text can be had.
        return false;
    case OwnText:
        if (m_HHPopupText.isEmpty())
            return true;
        popup.text = m_HHPopupText;
        break;
    default:
        popup.idString = m_HHPopupID;
        break;
    }

    std::optional<QString> file;
    if (m_HHPopupType == TextFileTopic) {
        if (!ValidatePopupFile(m_HHPopupFile))
            return true;
        file = m_CHMFile + QStringLiteral("::/") + m_HHPopupFile;
    } else if (m_HHPopupType != OwnText) {
        return true;
    }
    if (!m_services.helpViewer)
        return false;
    m_services.helpViewer->displayTextPopup(Callingform, file, popup);
    resetPopupSettings();
    return true;
}
