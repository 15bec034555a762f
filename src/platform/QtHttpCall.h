#pragma once

#include "platform/Internet.h"

#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <functional>
#include <memory>

class QNetworkReply;

namespace platform {

// One request of QtInternet: enforces the time-out (over all its redirects) and the size cap,
// follows redirects itself so that none leaves http/https or steps down from https, and for a
// download keeps the target untouched unless the whole answer arrived with status 200.
class QtHttpCall : public HttpCall {
    Q_OBJECT
public:
    // Sends one request to an address; the call takes over the reply.
    using Send = std::function<QNetworkReply*(const QUrl&)>;

    // maxRedirects < 0: redirects are answers like any other. target: where a download goes.
    QtHttpCall(Send send, int maxRedirects, int timeoutMs, qint64 maxBytes,
               std::unique_ptr<QSaveFile> target, QObject* parent);

    // Sends the first request, or fails at once with refusal when it is not empty; finished()
    // always comes from the event loop, so that the caller can connect to it first.
    void start(const QUrl& address, const QString& refusal = QString());

    bool isFinished() const override { return done; }
    const HttpResult& result() const override { return outcome; }
    void abort() override;

private:
    void send(const QUrl& address);
    bool isRedirect() const;
    bool followRedirect();
    void onReadyRead();
    void onFinished();
    void fail(const QString& error, bool byTimer = false);
    void finish();

    Send sender;
    int redirectsLeft;
    QPointer<QNetworkReply> reply;
    QTimer timer;
    qint64 maxBytes;
    qint64 received = 0;
    std::unique_ptr<QSaveFile> target;
    QString failure;
    bool timedOut = false;
    bool done = false;
    HttpResult outcome;
};

} // namespace platform
