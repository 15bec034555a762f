/*
 * Holds the parts the help operations share: the file name check, access to the last window handle
 * and the message boxes. The three message methods differ only in the icon they pass to one common
 * routine, which supplies the caption and the OK button.
 */
#include "HTMLHelp.h"

#include "PathHelpers.h"

#include "platform/Messages.h"
#include "platform/Services.h"

namespace {

const QString MessageCaption = QStringLiteral("HTML Help Class");

} // namespace

// Only a reference is kept, so services must outlive this object.
HTMLHelp::HTMLHelp(const platform::Services& services) : m_services(services) {}

platform::HelpWindowHandle HTMLHelp::HHWndHandle() const {
    // Asking before a display command has stored a handle warns the user as well as returning 0.
    if (m_HHWndHandle == 0) {
        WarningMsg(QStringLiteral("No HTML Help window handle to retrieve."));
        return 0;
    }
    return m_HHWndHandle;
}

bool HTMLHelp::ValidateCHMFile(const QString& name) const {
    if (!EndsWithNoCase(name, QStringLiteral("chm"))) {
        WarningMsg(name + QStringLiteral(" is not a valid HTML Help file."));
        return false;
    }
    return true;
}

QString HTMLHelp::launcherFolder() const {
    return m_services.launcherFolder;
}

namespace {

int showBox(const platform::Services& services, const QString& text,
            platform::Messages::Icon icon) {
    // Without a message service nothing is shown and the result is 0.
    if (!services.messages)
        return 0;
    return static_cast<int>(
        services.messages->show(text, icon, platform::Messages::Buttons::Ok, MessageCaption));
}

} // namespace

int HTMLHelp::ErrorMsg(const QString& text) const {
    return showBox(m_services, text, platform::Messages::Icon::Critical);
}

int HTMLHelp::WarningMsg(const QString& text) const {
    return showBox(m_services, text, platform::Messages::Icon::Warning);
}

int HTMLHelp::InfoMsg(const QString& text) const {
    return showBox(m_services, text, platform::Messages::Icon::Information);
}
