#include "platform/QtInternet.h"

#include "platform/QtHttpCall.h"
#include "platform/WebAddress.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>

namespace platform {

namespace {

// Asks the desktop for the proxy of each request, for this manager only.
class SystemProxyFactory : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        return systemProxyForQuery(query);
    }
};

// Without a network-information backend: connected when some interface other than the
// loopback is up and has an address.
bool anyInterfaceUp() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& i : interfaces) {
        const auto flags = i.flags();
        if (flags.testFlag(QNetworkInterface::IsUp) &&
            flags.testFlag(QNetworkInterface::IsRunning) &&
            !flags.testFlag(QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

} // namespace

QtInternet::QtInternet() : QtInternet(Options()) {}

QtInternet::QtInternet(Options options) : options(options) {
    if (options.proxy == Proxy::None)
        manager.setProxy(QNetworkProxy::NoProxy);
    else
        manager.setProxyFactory(new SystemProxyFactory);
}

QtInternet::~QtInternet() = default;

bool QtInternet::isConnected() {
    if (QNetworkInformation::instance() || QNetworkInformation::loadDefaultBackend()) {
        const auto reachability = QNetworkInformation::instance()->reachability();
        if (reachability != QNetworkInformation::Reachability::Unknown)
            return reachability != QNetworkInformation::Reachability::Disconnected;
    }
    return anyInterfaceUp();
}

QNetworkRequest QtInternet::request(const QUrl& address) {
    QNetworkRequest request(address);
    // Redirects are followed by the call itself, one checked step at a time.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    return request;
}

HttpCall* QtInternet::start(QtHttpCall* call, const QUrl& address) {
    call->start(address, isWebAddress(address)
                             ? QString()
                             : QStringLiteral("Only http and https addresses are fetched."));
    return call;
}

HttpCall* QtInternet::get(const QUrl& address, int timeoutMs, qint64 maxBytes) {
    auto send = [this](const QUrl& to) { return manager.get(request(to)); };
    return start(new QtHttpCall(send, options.maxRedirects, timeoutMs, maxBytes, nullptr, &manager),
                 address);
}

HttpCall* QtInternet::head(const QUrl& address, int timeoutMs) {
    auto send = [this](const QUrl& to) { return manager.head(request(to)); };
    return start(
        new QtHttpCall(send, options.maxRedirects, timeoutMs, DefaultMaxBytes, nullptr, &manager),
        address);
}

HttpCall* QtInternet::post(const QUrl& address, const HttpHeaders& headers, const QByteArray& body,
                           int timeoutMs, qint64 maxBytes) {
    // A redirect of a post is handed back as the answer: the body is not sent on elsewhere.
    auto send = [this, headers, body](const QUrl& to) {
        QNetworkRequest r = request(to);
        for (const auto& [name, value] : headers)
            r.setRawHeader(name, value);
        return manager.post(r, body);
    };
    return start(new QtHttpCall(send, -1, timeoutMs, maxBytes, nullptr, &manager), address);
}

HttpCall* QtInternet::download(const QUrl& address, const QString& targetPath, int timeoutMs,
                               qint64 maxBytes) {
    auto send = [this](const QUrl& to) { return manager.get(request(to)); };
    // The answer goes to a temporary file beside the target, which replaces it only on commit.
    auto target = std::make_unique<QSaveFile>(targetPath);
    const bool opened = isWebAddress(address) && target->open(QIODevice::WriteOnly);
    const QString error = target->errorString();
    auto* call = new QtHttpCall(send, options.maxRedirects, timeoutMs, maxBytes,
                                opened ? std::move(target) : nullptr, &manager);
    if (isWebAddress(address) && !opened) {
        call->start(address, QStringLiteral("The file could not be written: ") + error);
        return call;
    }
    return start(call, address);
}

} // namespace platform
