/*
 * Hands a web address to the desktop shell and falls back to a message box when the shell reports
 * failure. A missing shell or an address of another kind returns false without any message.
 */
#include "core/WebPage.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/WebAddress.h"

#include <QUrl>

bool OpenWebPage(const platform::Services& services, const QString& address) {
    if (!services.shell || !platform::isWebAddress(address))
        return false;
    if (services.shell->openUrl(QUrl(address)))
        return true;
    if (services.messages)
        services.messages->show(QStringLiteral("Cannot open: ") + address,
                                platform::Messages::Icon::None, platform::Messages::Buttons::Ok,
                                services.appTitle);
    return false;
}
