#pragma once

#include <QTextBrowser>

namespace platform {

class ChmHelpFile;
class Shell;

// Shows the topics of one help file: pages and pictures come out of the file, links inside it
// are followed, http and https links go to the desktop's browser and every other link is ignored.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(const ChmHelpFile& file, Shell* shell, QWidget* parent = nullptr);

    // Shows a topic by its object path ("/index.html"), with an optional "#anchor".
    void showTopic(const QString& topicPath);
    // The object path of the topic shown, or the empty text.
    QString currentTopic() const;

    QVariant loadResource(int type, const QUrl& name) override;

    static const QString Scheme;

private:
    void followLink(const QUrl& link);

    const ChmHelpFile& m_file;
    Shell* m_shell;
};

} // namespace platform
