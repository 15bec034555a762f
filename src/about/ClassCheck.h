#pragma once

#include "about/ProgramRecord.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace platform {
struct Services;
}

// Client of the maker's program-data web service: fetches the program list and tells whether a
// program has a version newer than a given one, and which package to download.
class ClassCheck {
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

    explicit ClassCheck(const platform::Services& services, int timeoutMs = DefaultTimeoutMs);

    // Asks the service and compares the program IDSoftware with versioneAttuale (four numbers
    // joined by "."). True when a newer version exists and its download address is not empty.
    // A query while another one waits is refused and changes nothing stored.
    bool checkUpdates(qint16 IDSoftware, const QString& versioneAttuale,
                      bool& AggiornamentoDisponibile, QString& versioneAggiornamento,
                      QString& urlDownload, QString& ERRORE);

    // The outcome of the last query.
    bool AggiornamentoDisponibile() const { return storedAvailable; }
    QString urlDownload() const { return storedUrl; }
    QString ERRORE() const { return storedError; }
    // The programs of the last answered query, in the order of the reply.
    const QList<ProgramRecord>& ProgramList() const { return programs; }

private:
    QString callSoapService(const QUrl& address, const QString& action, const QString& envelope,
                            QString& error);
    void parseDatiProgrammi(const QString& document);

    const platform::Services& services;
    const int timeoutMs;
    bool waiting = false;
    QList<ProgramRecord> programs;
    bool storedAvailable = false;
    QString storedUrl;
    QString storedError;
};
