/*
 * Puts a recording layer in front of a real QtInternet: each request method appends its address to
 * one list and then forwards its arguments unchanged, so real HTTP traffic follows. The list keeps
 * the order of requests but not their method.
 */
#pragma once

#include "platform/QtInternet.h"

#include <QList>

// The real internet service without any proxy, for tests that talk to a LoopbackHttpServer; the
// connected state is scripted and every address asked for is recorded.
class FakeInternet : public platform::Internet {
public:
    // Only the reported state is scripted: with connected set to false, a request that is made
    // anyway is still recorded and sent.
    bool isConnected() override { return connected; }
    platform::HttpCall* get(const QUrl& address, int timeoutMs,
                            qint64 maxBytes = DefaultMaxBytes) override {
        requested.append(address);
        return real.get(address, timeoutMs, maxBytes);
    }
    platform::HttpCall* head(const QUrl& address, int timeoutMs) override {
        requested.append(address);
        return real.head(address, timeoutMs);
    }
    platform::HttpCall* post(const QUrl& address, const platform::HttpHeaders& headers,
                             const QByteArray& body, int timeoutMs,
                             qint64 maxBytes = DefaultMaxBytes) override {
        requested.append(address);
        return real.post(address, headers, body, timeoutMs, maxBytes);
    }
    platform::HttpCall* download(const QUrl& address, const QString& targetPath, int timeoutMs,
                                 qint64 maxBytes = DefaultMaxBytes) override {
        requested.append(address);
        return real.download(address, targetPath, timeoutMs, maxBytes);
    }

    bool connected = true;
    QList<QUrl> requested;
    // Proxy::None keeps a proxy configured on the machine from coming between the test and the
    // loopback address.
    platform::QtInternet real{{platform::QtInternet::Proxy::None}};
};
