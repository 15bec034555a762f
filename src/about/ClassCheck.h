#pragma once

#include "about/ProgramRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {
struct HttpResult;
struct Services;
} // namespace platform

// Client of the maker's program-data web service: fetches the program list and tells whether a
// program has a version newer than a given one, and which package to download. A query answers
// through checked(); the client's end aborts the query it waits for.
class ClassCheck : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 5000;
    // The program list is small; anything larger is no answer of the service.
    static constexpr qint64 MaxReplyBytes = 4 * 1024 * 1024;

    // The launcher's settings that name the service, and their defaults.
    static inline const QString ServiceAddressKey = QStringLiteral("ProgramDataService");
    static inline const QString ServiceAddressDefault =
        QStringLiteral("https://www.karnelo.example/KarneloService.asmx");
    static inline const QString ServiceNamespaceKey = QStringLiteral("ProgramDataNamespace");
    static inline const QString ServiceNamespaceDefault =
        QStringLiteral("https://www.karnelo.example/");

    // The texts ERRORE may hold besides "SOAP Fault: " and the fault.
    static inline const QString ConnectionFailed = QStringLiteral("Connection failed");
    static inline const QString QueryRunning =
        QStringLiteral("Error: 1 - A query is already running");
    static inline const QString BadNamespace =
        QStringLiteral("Error: 2 - Invalid service namespace");
    static inline const QString BadVersion = QStringLiteral("Error: 3 - Invalid current version: ");
    static inline const QString FaultPrefix = QStringLiteral("SOAP Fault: ");

    explicit ClassCheck(const platform::Services& services, int timeoutMs = DefaultTimeoutMs,
                        QObject* parent = nullptr);

    // Asks the service, then compares the program IDSoftware with versioneAttuale (four numbers
    // joined by "."); checked() follows from the event loop. A query while another one waits is
    // refused: its checked() carries QueryRunning and nothing stored changes.
    void checkUpdates(qint16 IDSoftware, const QString& versioneAttuale);

    // The outcome of the last query.
    bool AggiornamentoDisponibile() const { return storedAvailable; }
    QString urlDownload() const { return storedUrl; }
    QString ERRORE() const { return storedError; }
    // The programs of the last answered query, in the order of the reply.
    const QList<ProgramRecord>& ProgramList() const { return programs; }

Q_SIGNALS:
    // The outcome of one query. result: a newer version exists and its download address is not
    // empty. ERRORE is empty when the exchange succeeded.
    void checked(bool result, bool AggiornamentoDisponibile, const QString& versioneAggiornamento,
                 const QString& urlDownload, const QString& ERRORE);

private:
    struct Outcome {
        bool result = false;
        bool available = false;
        QString version;
        QString url;
        QString error;
    };

    // The exchange's answer: the wrapped result, or the empty text with the error text set.
    QString readSoapAnswer(const platform::HttpResult& answer, QString& error) const;
    void parseDatiProgrammi(const QString& document);
    // The rest of the query once the exchange has ended.
    void answered(qint16 IDSoftware, const QString& versioneAttuale, const QString& document,
                  const QString& error);
    void tell(const Outcome& outcome);

    const platform::Services& services;
    const int timeoutMs;
    bool waiting = false;
    QList<ProgramRecord> programs;
    bool storedAvailable = false;
    QString storedUrl;
    QString storedError;
};
