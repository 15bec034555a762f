/*
 * Decides whether an address is a web address; text is parsed in strict mode first, so malformed
 * text becomes an invalid QUrl and fails the same test as any other.
 */
#include "platform/WebAddress.h"

namespace platform {

bool isWebAddress(const QUrl& address) {
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.isRelative() && !address.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool isWebAddress(const QString& address) {
    return isWebAddress(QUrl(address, QUrl::StrictMode));
}

bool isWebSite(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return isWebAddress(url) && !url.hasQuery() && !url.hasFragment();
}

} // namespace platform
