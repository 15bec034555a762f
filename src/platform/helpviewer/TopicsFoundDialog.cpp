/*
 * Shows topic titles in a list and reports the path of the chosen one. The buttons and a double
 * click all lead to accept(), which turns the selected row back into a topic, emits its path and
 * closes. The Display button follows the selection, so it is enabled only while a row is selected.
 */
#include "TopicsFoundDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

TopicsFoundDialog::TopicsFoundDialog(const QList<HelpTopic>& topics, QWidget* parent)
    : QDialog(parent), m_topics(topics) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Topics Found"));

    m_list = new QListWidget;
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // List items show their text as it is: a title from a help file never becomes markup.
    for (const HelpTopic& topic : topics)
        m_list->addItem(topic.title);

    auto* buttons = new QDialogButtonBox;
    m_display = buttons->addButton(tr("Display"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Enter, which the list passes on, clicks the default button.
    m_display->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Click a topic, then click Display."));
    hint->setTextFormat(Qt::PlainText);
    layout->addWidget(hint);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    // accept() is virtual, so the connections to QDialog::accept run the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_list, &QListWidget::itemSelectionChanged, this,
            [this] { m_display->setEnabled(!m_list->selectedItems().isEmpty()); });

    m_list->setCurrentRow(0);
    // With no topics there is no row to select and no selection signal, so the button is disabled
    // here.
    m_display->setEnabled(!m_list->selectedItems().isEmpty());
}

// Without a selection the dialog stays open and emits nothing.
void TopicsFoundDialog::accept() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return;
    // A row serves as the index into m_topics, so the list must keep the order in which the topics
    // were added.
    const QString path = m_topics.at(m_list->row(selected.first())).path;
    Q_EMIT topicChosen(path);
    QDialog::accept();
}

} // namespace platform
