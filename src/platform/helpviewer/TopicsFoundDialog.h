#pragma once

#include "HelpTopic.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;

namespace platform {

// The "Topics Found" dialog: the topics an index keyword leads to, by title, to choose one from.
// Display, Enter or a double click on a row chooses the selected topic; Cancel or Escape chooses
// none. It deletes itself on close, so that a caller shows it with open() and lets it go.
class TopicsFoundDialog : public QDialog {
    Q_OBJECT
public:
    explicit TopicsFoundDialog(const QList<HelpTopic>& topics, QWidget* parent = nullptr);

    QListWidget* topicList() const { return m_list; }
    QPushButton* displayButton() const { return m_display; }

    void accept() override;

Q_SIGNALS:
    // The object path of the chosen topic, emitted before the dialog closes.
    void topicChosen(const QString& path);

private:
    QList<HelpTopic> m_topics;
    QListWidget* m_list;
    QPushButton* m_display;
};

} // namespace platform
