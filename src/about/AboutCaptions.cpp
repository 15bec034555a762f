#include "about/AboutCaptions.h"

AboutCaptions AboutCaptionsFor(const QString& language) {
    if (language == QLatin1String("IT"))
        return {QStringLiteral("Versione"),
                QStringLiteral("Controllo connessione Internet in corso....ATTENDERE"),
                QStringLiteral("Per le informazioni sugli aggiornamenti è richiesta una "
                               "connessione a internet attiva"),
                QStringLiteral("Versione disponibile"),
                QStringLiteral("Tipo di aggiornamento"),
                QStringLiteral("Aggiornamento disponibile"),
                QStringLiteral("Versione aggiornata")};
    return {QStringLiteral("Version"),
            QStringLiteral("Internet connection check in progress .... WAIT"),
            QStringLiteral("For information about upgrades is required an active Internet "
                           "connection"),
            QStringLiteral("Version available"),
            QStringLiteral("Upgrade type"),
            QStringLiteral("Upgrade available"),
            QStringLiteral("Version updated")};
}
