/*
 * Fetches a product's update manifest from a web site and answers questions about it from memory.
 * Init sets the product and site and SetVersion the installed version; a refresh then requests the
 * manifest and keeps it once it has been parsed. The query methods make no request of their own:
 * they compare or read what the last successful refresh left behind. ShowInformation joins the two
 * halves, as it refreshes first and then shows a text built from the new state.
 */
#include "updates/UpdateInfoComponent.h"

#include "platform/Internet.h"
#include "platform/Messages.h"
#include "platform/WebAddress.h"

namespace {

// The product code becomes a file name on the maker's site: letters and digits only.
bool isUsableProductCode(const QString& code) {
    if (code.isEmpty())
        return false;
    for (const QChar c : code) {
        // isLetterOrNumber alone would let accented letters and foreign digits through; the bound
        // of 128 leaves A-Z, a-z and 0-9. "AB12" passes and "AB-12" does not, so a code cannot
        // bring a slash or a dot into the manifest's address.
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

} // namespace

UpdateInfoComponent::UpdateInfoComponent(const platform::Services& services)
    : UpdateInfoComponent(services, TimeOuts{}) {}

UpdateInfoComponent::UpdateInfoComponent(const platform::Services& services, TimeOuts timeOuts)
    : services(services), timeOuts(timeOuts) {}

bool UpdateInfoComponent::Init(const QString& code, const QString& languageCode,
                               const QString& siteAddress) {
    QString trimmedSite = siteAddress.trimmed();
    // Every slash at the end goes, because ManifestAddress and TestConnection add their own after
    // the site.
    while (trimmedSite.endsWith(QLatin1Char('/')))
        trimmedSite.chop(1);
    // Cleared before the checks, so that even a failing Init leaves no manifest of an earlier
    // product or site behind.
    manifest.reset();
    siteReached = false;
    if (!isUsableProductCode(code) || !platform::isWebSite(trimmedSite)) {
        // An empty site marks the component as not set up: ManifestAddress then gives an empty
        // address, and TestConnection makes no request.
        productCode.clear();
        site.clear();
        return false;
    }
    productCode = code;
    language = languageCode;
    site = trimmedSite;
    return true;
}

bool UpdateInfoComponent::SetVersion(const QString& version) {
    // The text is kept even when it cannot be read as a version, since the information box shows
    // it as given. The number is then missing, and isNewer stays false.
    installedText = version;
    installed = core::FourPartVersion::read(version);
    return installed.has_value();
}

QUrl UpdateInfoComponent::ManifestAddress() const {
    if (site.isEmpty())
        return {};
    // For the product code "AB12" the path after the site is /updates/AB12.json.
    return QUrl(site + QLatin1String("/updates/") + productCode + QLatin1String(".json"));
}

void UpdateInfoComponent::Refresh(QObject* requester, std::function<void(bool)> done) {
    startRefresh(requester, std::move(done));
}

// Hands back the call, so that ShowInformation can tell whether its refresh is still running; it
// is null when there is no address or no internet service.
platform::HttpCall* UpdateInfoComponent::startRefresh(QObject* requester,
                                                      std::function<void(bool)> done) {
    const QUrl address = ManifestAddress();
    platform::HttpCall* call =
        address.isEmpty() || !services.internet
            ? nullptr
            : services.internet->get(address, timeOuts.refreshMs, MaxManifestBytes);
    platform::whenFinished(call, {this, requester},
                           [this, done = std::move(done)](const platform::HttpResult& answer) {
                               const bool taken = takeManifest(answer);
                               if (done)
                                   done(taken);
                           });
    return call;
}

bool UpdateInfoComponent::takeManifest(const platform::HttpResult& answer) {
    // An HTTP status of any kind shows that the site answered: a 404 sets siteReached but brings
    // no manifest.
    siteReached = answer.status > 0;
    if (answer.status != 200)
        return false;
    std::optional<UpdateManifest> read = ParseUpdateManifest(answer.body);
    if (!read)
        return false;
    // Replaced after a successful parse and not before, so a refresh that fails keeps the manifest
    // read earlier.
    manifest = std::move(read);
    return true;
}

bool UpdateInfoComponent::isNewer() const {
    // Both numbers must be known, and an equal one is not newer.
    return manifest && installed && manifest->number > *installed;
}

std::optional<bool> UpdateInfoComponent::UpdateAvailable() {
    return isNewer();
}

// The optional holds a value either way: without a manifest it is an empty text, not a missing
// one. PackageUrl does the same.
std::optional<QString> UpdateInfoComponent::NewVersion() {
    return manifest ? manifest->version : QString();
}

std::optional<QString> UpdateInfoComponent::PackageUrl() {
    return manifest ? manifest->packageUrl : QString();
}

std::optional<bool> UpdateInfoComponent::MinorUpgrade() {
    return manifest && manifest->minor;
}

// Reports one of three results: no value when no request could be made, true when the site
// answered with any status, false when it did not. done is called without a check, so it must not
// be empty.
void UpdateInfoComponent::TestConnection(QObject* requester,
                                         std::function<void(std::optional<bool>)> done) {
    const bool asked = !site.isEmpty() && services.internet;
    platform::HttpCall* call =
        asked ? services.internet->head(QUrl(site + QLatin1Char('/')), timeOuts.connectionMs)
              : nullptr;
    platform::whenFinished(call, {this, requester},
                           [asked, done = std::move(done)](const platform::HttpResult& answer) {
                               if (!asked)
                                   done(std::nullopt);
                               else
                                   done(answer.status > 0);
                           });
}

QString UpdateInfoComponent::informationText() const {
    const QString installedLine = QStringLiteral("Installed version: ") + installedText;
    // Tested first, because a manifest from an earlier refresh may still be held when the latest
    // one got no answer.
    if (!siteReached)
        return QStringLiteral(
                   "No internet connection: the update information cannot be read.\n\n") +
               installedLine;
    if (!isNewer())
        return QStringLiteral("No update is available.\n\n") + installedLine;
    // isNewer was true, so the manifest is present and can be read here without another check.
    QString text = QStringLiteral("A new version is available.\n\n") + installedLine +
                   QStringLiteral("\nNew version: ") + manifest->version;
    const QString notes = manifest->notesFor(language).trimmed();
    if (!notes.isEmpty())
        text += QStringLiteral("\n\n") + notes;
    return text;
}

bool UpdateInfoComponent::ShowInformation(QObject* requester) {
    // A request while the information is being refreshed adds nothing: one box per request.
    if (!services.messages || (informationCall && !informationCall->isFinished()))
        return false;
    // The refresh's result is ignored, because informationText works from siteReached and the
    // manifest, which are up to date by then. The text is built when the answer arrives, not when
    // the request is made.
    informationCall = startRefresh(requester, [this](bool) {
        services.messages->show(informationText(), platform::Messages::Icon::Information,
                                platform::Messages::Buttons::Ok, services.appTitle);
    });
    return true;
}
