/*
 * Asks the user for a browser by name, finds its program and starts it with the address.
 * OpenInBrowser leads the way: it offers the stored choice, saves the answer, turns the name into
 * candidate programs and takes the first one that is installed. Each way of failing after the
 * answer has a message of its own.
 */
#include "updates/BrowserChooser.h"

#include "core/ModulePUB.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/WebAddress.h"

#include <QStandardPaths>

namespace Module_Update {

namespace {

const QString BrowserDefaultKey = QStringLiteral("BROWSER DEFAULT");

void tell(const platform::Services& services, const QString& text) {
    services.messages->show(text, platform::Messages::Icon::None, platform::Messages::Buttons::Ok,
                            services.appTitle);
}

} // namespace

// OpenInBrowser tells the two empty results apart: "IE" gives an empty list and ends in "IE not
// found", while an unknown name gives no value and ends in "Choose the browser".
std::optional<QStringList> BrowserExecutables(const QString& name) {
    if (name == QLatin1String("CHROME"))
        return QStringList{QStringLiteral("google-chrome"), QStringLiteral("google-chrome-stable")};
    if (name == QLatin1String("FIREFOX"))
        return QStringList{QStringLiteral("firefox"), QStringLiteral("firefox-esr")};
    if (name == QLatin1String("IE"))
        return QStringList{};
    if (name == QLatin1String("OPERA"))
        return QStringList{QStringLiteral("opera")};
    if (name == QLatin1String("MAXTHON"))
        return QStringList{QStringLiteral("maxthon")};
    if (name == QLatin1String("EDGE"))
        return QStringList{QStringLiteral("microsoft-edge"),
                           QStringLiteral("microsoft-edge-stable")};
    return std::nullopt;
}

// The order is the preference: with both Chrome names installed, google-chrome is the one started.
QString FindBrowserExecutable(const QStringList& programs) {
    for (const QString& program : programs) {
        const QString found = QStandardPaths::findExecutable(program);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void OpenInBrowser(const platform::Services& services, const QString& address) {
    // An address that is not a web address is dropped here, before the user is asked anything.
    if (!services.messages || (!address.isEmpty() && !platform::isWebAddress(address)))
        return;
    // The stored choice goes into the prompt as its starting text, and the same variable brings
    // the answer back.
    QString answer = ModulePUB::GetSetting(services, BrowserDefaultKey);
    if (!services.messages->input(QStringLiteral("Browser: CHROME, FIREFOX, IE, OPERA, MAXTHON"),
                                  services.appTitle, answer) ||
        answer.isEmpty())
        return;
    // Saved as typed and before the name is looked up. Upper-casing serves the lookup alone, so
    // "opera" is stored, and shown in a message, in the user's own spelling.
    ModulePUB::SaveSetting(services, BrowserDefaultKey, answer);

    const auto programs = BrowserExecutables(answer.toUpper());
    if (!programs) {
        tell(services, QStringLiteral("Choose the browser"));
        return;
    }
    const QString browser = FindBrowserExecutable(*programs);
    if (browser.isEmpty()) {
        tell(services, answer + QStringLiteral(" not found"));
        return;
    }
    // The address is passed as one argument of its own; an empty address gives an empty list, and
    // the browser starts by itself.
    if (services.shell)
        services.shell->startProgram(
            browser, address.isEmpty() ? QStringList() : QStringList{address}, QString());
}

} // namespace Module_Update
