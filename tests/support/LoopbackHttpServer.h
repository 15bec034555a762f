#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QTcpServer>
#include <QUrl>
#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for tests. Each request takes the next scripted answer
// (or the default one); every request is recorded.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        int delayMs = 0;       // wait this long before answering
        bool noAnswer = false; // accept the request and never answer
        int trickleMs = 0;     // send the body one byte every trickleMs
        bool endless = false;  // keep sending body bytes until the client goes away
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    quint16 port() const;
    // http://127.0.0.1:port followed by path.
    QUrl url(const QString& path = QString()) const;
    // A port on which nothing listens, for refused connections.
    static quint16 closedPort();

    void enqueue(const Answer& answer) { answers.enqueue(answer); }
    // Runs action once, from the event loop right after the request that makes count, before
    // any delayed answer to it is sent.
    void afterRequests(int count, std::function<void()> action);
    Answer defaultAnswer;
    QList<Request> requests;
    // Connections that have ended, closed by either side; a silent answer's connection ends only
    // when the client gives up.
    int closedConnections = 0;

Q_SIGNALS:
    void requestReceived();

private:
    struct Connection {
        QByteArray buffer;
        bool answered = false;
    };
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Answer& answer);

    QTcpServer server;
    QQueue<Answer> answers;
    QHash<QTcpSocket*, Connection> connections;
};
