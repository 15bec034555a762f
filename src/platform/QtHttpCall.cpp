/*
 * Runs one HTTP exchange, redirects included, to a single finished() signal. Each chunk goes to
 * the result's body or to the download file, and the end of a reply leads either to another send
 * or to finish. An error is recorded in failure first and a running reply is then aborted, so
 * failures leave by the same way as answers.
 */
#include "platform/QtHttpCall.h"

#include "platform/WebAddress.h"

#include <QNetworkReply>

namespace platform {

namespace {

// Errors that Qt derives from an HTTP status: the server did answer.
bool isAnsweredError(QNetworkReply::NetworkError error) {
    // Relies on the order of Qt's enum: a 404 falls in the first range, a 503 in the second.
    return (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
           (error >= QNetworkReply::InternalServerError &&
            error <= QNetworkReply::UnknownServerError);
}

} // namespace

QtHttpCall::QtHttpCall(Send send, int maxRedirects, int timeoutMs, qint64 maxBytes,
                       std::unique_ptr<QSaveFile> target, QObject* parent)
    : HttpCall(parent), sender(std::move(send)), redirectsLeft(maxRedirects), maxBytes(maxBytes),
      target(std::move(target)) {
    timer.setSingleShot(true);
    timer.setInterval(std::max(0, timeoutMs));
    connect(&timer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("The request timed out."), true); });
}

void QtHttpCall::start(const QUrl& address, const QString& refusal) {
    if (!refusal.isEmpty()) {
        failure = refusal;
        // Queued, because the caller has not yet had a chance to connect to finished().
        QMetaObject::invokeMethod(this, &QtHttpCall::finish, Qt::QueuedConnection);
        return;
    }
    timer.start();
    send(address);
}

void QtHttpCall::send(const QUrl& address) {
    reply = sender(address);
    reply->setParent(this);
    connect(reply, &QNetworkReply::readyRead, this, &QtHttpCall::onReadyRead);
    // Fails on the announced size before the body arrives; an unknown total is -1 and passes,
    // leaving the count in onReadyRead to enforce the cap.
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64 total) {
        if (total > this->maxBytes && !isRedirect())
            fail(QStringLiteral("The answer is too large."));
    });
    connect(reply, &QNetworkReply::finished, this, &QtHttpCall::onFinished);
}

void QtHttpCall::abort() {
    fail(QStringLiteral("The request was aborted."));
}

bool QtHttpCall::isRedirect() const {
    if (redirectsLeft < 0 || !reply)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
           reply->hasRawHeader("Location");
}

void QtHttpCall::onReadyRead() {
    if (done || !failure.isEmpty())
        return;
    // Read even for a redirect, so that its body is drained without counting towards maxBytes.
    const QByteArray chunk = reply->readAll();
    if (isRedirect())
        return; // the body of a redirect is not the answer
    received += chunk.size();
    if (received > maxBytes) {
        fail(QStringLiteral("The answer is too large."));
        return;
    }
    if (!target)
        outcome.body += chunk;
    else if (target->write(chunk) != chunk.size())
        fail(QStringLiteral("The file could not be written."));
}

// Sends the request again to the redirect's address; false when the redirect is refused.
bool QtHttpCall::followRedirect() {
    const QUrl from = reply->url();
    const QUrl to = from.resolved(QUrl::fromEncoded(reply->rawHeader("Location")));
    const bool downgrade =
        from.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
        to.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
    if (!isWebAddress(to) || downgrade) {
        failure = QStringLiteral("The redirection was refused.");
        return false;
    }
    // With maxRedirects 1, the first redirect finds 1 and is followed; the second finds 0 and
    // fails the call.
    if (redirectsLeft-- == 0) {
        failure = QStringLiteral("Too many redirections.");
        return false;
    }
    // The old reply must not report into this call any more, and it is deleted later because its
    // own signal is still being handled. The timer keeps running.
    reply->disconnect(this);
    reply->deleteLater();
    send(to);
    return true;
}

// The first failure wins: a later one, or an abort after the end, changes nothing.
void QtHttpCall::fail(const QString& error, bool byTimer) {
    if (done || !failure.isEmpty())
        return;
    failure = error;
    timedOut = byTimer;
    if (reply)
        reply->abort(); // finished() follows and ends the call
    else
        finish();
}

void QtHttpCall::onFinished() {
    if (done)
        return;
    // Takes the bytes still buffered; they may exceed the cap or fail to be written, so failure is
    // tested only afterwards.
    onReadyRead();
    if (failure.isEmpty()) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QNetworkReply::NetworkError error = reply->error();
        if (status > 0 && (error == QNetworkReply::NoError || isAnsweredError(error))) {
            if (isRedirect() && followRedirect())
                return;
            outcome.status = status;
            outcome.headers = reply->rawHeaderPairs();
        } else {
            failure = reply->errorString();
        }
    }
    // A download answered with 404 still counts as an answer, but its file is not committed.
    if (target && failure.isEmpty() && outcome.status == 200 && !target->commit())
        failure = QStringLiteral("The file could not be replaced.");
    finish();
}

void QtHttpCall::finish() {
    if (done)
        return;
    done = true;
    timer.stop();
    if (!failure.isEmpty()) {
        // Drops any partial body, status and headers, so a failed call carries only its error.
        outcome = HttpResult();
        outcome.error = failure;
        outcome.timedOut = timedOut;
    }
    target.reset(); // an uncommitted file is discarded, the target stays as it was
    Q_EMIT finished();
    // Deferred, so slots of finished() can still read the result; the pointer must not be kept
    // beyond that.
    deleteLater();
}

} // namespace platform
