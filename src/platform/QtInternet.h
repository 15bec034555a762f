#pragma once

#include "platform/Internet.h"

#include <QNetworkAccessManager>

namespace platform {

class QtHttpCall;

// The internet services over QNetworkAccessManager. Only http and https addresses are fetched;
// redirects are followed up to maxRedirects times, never away from http/https and never from
// https down to http.
class QtInternet : public Internet {
public:
    enum class Proxy {
        System, // the desktop's proxy settings, as the running program uses
        None,   // straight to the server, as the tests do
    };
    struct Options {
        Proxy proxy = Proxy::System;
        int maxRedirects = 5;
    };

    // The running program's service: the desktop's proxy settings.
    QtInternet();
    explicit QtInternet(Options options);
    ~QtInternet() override;

    bool isConnected() override;
    HttpCall* get(const QUrl& address, int timeoutMs, qint64 maxBytes = DefaultMaxBytes) override;
    HttpCall* head(const QUrl& address, int timeoutMs) override;
    HttpCall* post(const QUrl& address, const HttpHeaders& headers, const QByteArray& body,
                   int timeoutMs, qint64 maxBytes = DefaultMaxBytes) override;
    HttpCall* download(const QUrl& address, const QString& targetPath, int timeoutMs,
                       qint64 maxBytes = DefaultMaxBytes) override;

private:
    static QNetworkRequest request(const QUrl& address);
    // Sends the call's first request, or fails it at once when address is no web address.
    static HttpCall* start(QtHttpCall* call, const QUrl& address);

    Options options;
    QNetworkAccessManager manager;
};

} // namespace platform
