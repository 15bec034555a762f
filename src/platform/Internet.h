#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <initializer_list>

namespace platform {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// What one request came to. status is 0 when no answer arrived (refused, time-out, aborted,
// too large, an address that is not http or https).
struct HttpResult {
    int status = 0;
    HttpHeaders headers;
    QByteArray body;
    bool timedOut = false;
    QString error; // empty when the server answered
};

// One request in flight. It emits finished() once, also on time-out and on abort; the Internet
// service owns it and deletes it later, so callers keep it only until finished().
class HttpCall : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isFinished() const = 0;
    virtual const HttpResult& result() const = 0;
    virtual void abort() = 0;

Q_SIGNALS:
    void finished();
};

// Continues from a call's end on behalf of the objects that asked for it: done runs once with
// the result when the call has ended (answer, failure or time-out), from the event loop, unless
// one of owners has been destroyed first; the end of any owner aborts the call, and its answer
// then reaches nobody. A missing call ends at once as a request that was not made. Null owners
// are skipped; with no owner at all done always runs.
void whenFinished(HttpCall* call, std::initializer_list<QObject*> owners,
                  std::function<void(const HttpResult&)> done);

// The internet services: connected state and HTTP requests. Every request is asynchronous and
// carries a time-out; bodies beyond maxBytes end the request as failed.
class Internet {
public:
    static constexpr qint64 DefaultMaxBytes = 8 * 1024 * 1024;

    virtual ~Internet() = default;

    virtual bool isConnected() = 0;
    virtual HttpCall* get(const QUrl& address, int timeoutMs,
                          qint64 maxBytes = DefaultMaxBytes) = 0;
    virtual HttpCall* head(const QUrl& address, int timeoutMs) = 0;
    virtual HttpCall* post(const QUrl& address, const HttpHeaders& headers, const QByteArray& body,
                           int timeoutMs, qint64 maxBytes = DefaultMaxBytes) = 0;
    // Fetches into a temporary file beside target and replaces target only when the whole
    // answer arrived with status 200; target is left as it was otherwise.
    virtual HttpCall* download(const QUrl& address, const QString& targetPath, int timeoutMs,
                               qint64 maxBytes = DefaultMaxBytes) = 0;
};

} // namespace platform
