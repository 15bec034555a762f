#pragma once

#include <QObject>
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
// a click while one runs does nothing. A failed download keeps the earlier news.txt. The box's
// end abandons a download that is still running.
class NewsBox : public QObject {
    Q_OBJECT
public:
    // run must outlive the box: the language is read at each download.
    NewsBox(const platform::Services& services, const RunState& run, kit::FlatEdit* box,
            QObject* parent = nullptr);

    void ScaricaNews();
    bool isDownloading() const { return downloading; }
    // How long a download may take.
    void setTimeout(int milliseconds) { timeoutMs = milliseconds; }

Q_SIGNALS:
    // A click has come to its end: the box shows the news, the offline text, or what it showed.
    void finished();

private:
    void showNews(const QString& address);

    const platform::Services& services;
    const RunState& run;
    kit::FlatEdit* FlatEditNews;
    bool downloading = false;
    int timeoutMs;
};
