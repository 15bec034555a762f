#pragma once

#include "platform/Internet.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace platform {
struct Services;
}
struct RunState;

namespace kit {
class FlatEdit;
}

// The news box's download: fetches the language's news into news.txt beside the launcher and
// shows it line by line. The download runs in the background, so the window stays responsive;
// a click while one runs does nothing. A failed download keeps the earlier news.txt.
class NewsBox : public QObject {
    Q_OBJECT
public:
    // Shown in the box's tooltip (and in the box when there is no earlier news) when the
    // download failed.
    static const QString FetchFailedText;

    // run must outlive the box: the language is read at each download.
    NewsBox(const platform::Services& services, const RunState& run, kit::FlatEdit* box,
            QObject* parent = nullptr);

    void ScaricaNews();
    bool isDownloading() const { return call; }
    // How long a download may take.
    void setTimeout(int milliseconds) { timeoutMs = milliseconds; }

Q_SIGNALS:
    // The box shows the outcome of a click: the news, the offline text or the failure.
    void finished();

private:
    void downloadFinished(const QString& address);
    void showNews(const QString& address, bool fetched);

    const platform::Services& services;
    const RunState& run;
    kit::FlatEdit* FlatEditNews;
    QPointer<platform::HttpCall> call;
    int timeoutMs;
};
