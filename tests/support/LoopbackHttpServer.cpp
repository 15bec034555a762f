/*
 * Accepts loopback connections, gathers each socket's bytes in its own buffer and cuts complete
 * requests out of it. Each request is recorded and announced by a signal, then matched with the
 * next scripted answer, which goes out at once, after a delay, byte by byte, without end, or not
 * at all. Everything is driven by signals and timers, so the thread that owns the server must run
 * an event loop.
 */
#include "LoopbackHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <utility>

// Gives the first header with that name, ignoring case; a missing header and one with an empty
// value both come back empty.
QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent) {
    // Port 0 lets the system pick a free port, so servers can run side by side; port() tells which
    // one it was.
    server.listen(QHostAddress::LocalHost, 0);
    connect(&server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}

LoopbackHttpServer::~LoopbackHttpServer() {
    for (auto it = connections.begin(); it != connections.end(); ++it) {
        // Aborting a connected socket emits disconnected, whose handler removes the entry from
        // connections. Cutting the signals first keeps the hash unchanged while this loop walks
        // it.
        it.key()->disconnect(this);
        it.key()->abort();
    }
}

quint16 LoopbackHttpServer::port() const {
    return server.serverPort();
}

QUrl LoopbackHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LoopbackHttpServer::afterRequests(int count, std::function<void()> action) {
    // Held through a shared pointer so that the const lambda can empty the function it captured.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    connect(
        this, &LoopbackHttpServer::requestReceived, this,
        [this, count, pending] {
            // count is compared with all requests recorded so far, not just those since the call.
            // The function is swapped for null before it runs, so later signals find it empty,
            // even those delivered while it is still running.
            if (*pending && requests.size() >= count)
                std::exchange(*pending, nullptr)();
        },
        Qt::QueuedConnection);
}

quint16 LoopbackHttpServer::closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void LoopbackHttpServer::onNewConnection() {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        socket->setParent(this);
        connections.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections.remove(socket);
            ++closedConnections;
            // Deletion is deferred because the socket is still emitting this signal.
            socket->deleteLater();
        });
    }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket) {
    auto it = connections.find(socket);
    if (it == connections.end())
        return;
    Connection& c = it.value();
    c.buffer += socket->readAll();
    // One read may bring part of a request or several at once, so the loop goes on until the
    // buffer holds no complete request.
    for (;;) {
        const int headerEnd = c.buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        Request request;
        // Splitting at the line feed leaves a carriage return on each line; the trimming below
        // removes it.
        const QList<QByteArray> lines = c.buffer.left(headerEnd).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        qsizetype length = 0;
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = lines[i].left(colon).trimmed();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = value.toLongLong();
        }
        // The body may arrive later than the headers. With "POST /a HTTP/1.1" and "Content-Length:
        // 5", headerEnd is 35, so 35 + 4 + 5 = 44 bytes are needed; at 42 nothing is consumed, and
        // the headers are parsed again on the next read.
        if (c.buffer.size() < headerEnd + 4 + length)
            return;
        request.body = c.buffer.mid(headerEnd + 4, length);
        c.buffer.remove(0, headerEnd + 4 + length);
        requests.append(request);
        // Emitted before the answer is chosen, so a directly connected slot can still enqueue the
        // answer to this very request.
        Q_EMIT requestReceived();
        const Answer answer = answers.isEmpty() ? defaultAnswer : answers.dequeue();
        if (answer.noAnswer)
            return;
        // The client may hang up during the delay and the socket be deleted; the guard is then
        // null and the answer is dropped.
        QPointer<QTcpSocket> guard(socket);
        if (answer.delayMs > 0) {
            QTimer::singleShot(answer.delayMs, this, [this, guard, answer] {
                if (guard)
                    respond(guard, answer);
            });
        } else {
            respond(socket, answer);
        }
    }
}

static QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Answer& answer) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' +
                      reasonPhrase(answer.status) + "\r\n";
    bool hasLength = false;
    for (const auto& h : answer.headers) {
        head += h.first + ": " + h.second + "\r\n";
        hasLength |= h.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
    }
    // A Content-Length among the scripted headers is sent as it stands, which lets a test announce
    // a size that differs from the body. An endless answer without trickling gets none, as its
    // body has no final size.
    if (!hasLength && !answer.endless && answer.trickleMs == 0)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (answer.trickleMs > 0 && !hasLength)
        head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    QPointer<QTcpSocket> guard(socket);
    if (answer.endless) {
        // Being a child of the socket, the timer ends with it.
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [guard] {
            // Tops up by 64 KiB per tick only while less than 1 MiB waits to be sent, so a slow
            // client can't make the buffer grow without limit.
            if (guard && guard->state() == QAbstractSocket::ConnectedState &&
                guard->bytesToWrite() < (1 << 20))
                guard->write(QByteArray(64 * 1024, 'x'));
        });
        timer->start(1);
        return;
    }
    if (answer.trickleMs > 0) {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        const QByteArray body = answer.body;
        connect(timer, &QTimer::timeout, socket, [guard, timer, sent, body] {
            if (!guard)
                return;
            // Closing takes a tick of its own: "abc" with trickleMs 10 sends its bytes at about
            // 10, 20 and 30 ms and disconnects at about 40.
            if (*sent >= body.size()) {
                timer->stop();
                guard->disconnectFromHost();
                return;
            }
            guard->write(body.mid((*sent)++, 1));
        });
        timer->start(answer.trickleMs);
        return;
    }
    socket->write(answer.body);
    // Pending bytes are still written before the socket closes, which abort() would discard.
    socket->disconnectFromHost();
}
