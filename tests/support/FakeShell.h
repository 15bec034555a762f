/*
 * Logs requests to open addresses and start programs without carrying them out, keeping a separate
 * list for each kind. The results are fixed flags, not queues, so a refused call is logged just
 * like a successful one.
 */
#pragma once

#include "platform/Shell.h"

#include <QList>

// Records every address opened and every program started; answers as scripted.
class FakeShell : public platform::Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    bool openUrl(const QUrl& address) override {
        opened.append(address);
        return openResult;
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override {
        starts.append({program, arguments, workingFolder});
        return startResult;
    }

    QList<QUrl> opened;
    QList<Start> starts;
    bool openResult = true;
    bool startResult = true;
};
