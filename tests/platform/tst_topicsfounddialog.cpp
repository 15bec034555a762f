#include "platform/helpviewer/TopicsFoundDialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

// Titles come from help files: markup in one is shown as the characters it is.
const QList<HelpTopic> Topics{
    {"Starting a tool", "/html/tool.htm#start"},
    {"<b>Tools</b> &amp; options", "/html/tool.htm#part"},
    {"Tools", "/html/tools.htm"},
};

QPoint centreOfRow(const QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

QPushButton* cancelButton(const TopicsFoundDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel);
}

} // namespace

// The dialog lets the user choose one of the topics an index keyword leads to; it is opened
// without blocking and goes away once closed.
class TestTopicsFoundDialog : public QObject {
    Q_OBJECT
private:
    QPointer<TopicsFoundDialog> dialog;

    // Opens a dialog as the help window does.
    bool openDialog(const QList<HelpTopic>& topics) {
        dialog = new TopicsFoundDialog(topics);
        dialog->setModal(true);
        dialog->open();
        return QTest::qWaitForWindowExposed(dialog);
    }

private Q_SLOTS:
    void cleanup() { delete dialog; }

    void showsTheTopicsByTitle() {
        QVERIFY(openDialog(Topics));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Topics Found"));
        const QListWidget* list = dialog->topicList();
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Starting a tool"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("<b>Tools</b> &amp; options"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Tools"));
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->item(0)->isSelected());
        QCOMPARE(dialog->displayButton()->text(), QStringLiteral("Display"));
        QVERIFY(dialog->displayButton()->isDefault());
        QVERIFY(dialog->displayButton()->isEnabled());
        QCOMPARE(cancelButton(*dialog)->text(), QStringLiteral("Cancel"));
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    }

    // The row the user clicks (or double clicks) before acting; -1 leaves the first row, which
    // is selected at the start.
    void choosing_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosen");

        QTest::newRow("Display, first row") << -1 << "Display"
                                            << "/html/tool.htm#start";
        QTest::newRow("Display") << 1 << "Display"
                                 << "/html/tool.htm#part";
        QTest::newRow("Enter") << 1 << "Enter"
                               << "/html/tool.htm#part";
        QTest::newRow("Return") << 2 << "Return"
                                << "/html/tools.htm";
        QTest::newRow("double click") << 1 << "double click"
                                      << "/html/tool.htm#part";
        QTest::newRow("double click, last row") << 2 << "double click"
                                                << "/html/tools.htm";
        QTest::newRow("Cancel") << 1 << "Cancel"
                                << "";
        QTest::newRow("Escape") << 1 << "Escape"
                                << "";
    }
    void choosing() {
        QFETCH(int, row);
        QFETCH(QString, action);
        QFETCH(QString, chosen);
        QVERIFY(openDialog(Topics));
        QSignalSpy chosenTopics(dialog.get(), &TopicsFoundDialog::topicChosen);
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        QListWidget* list = dialog->topicList();
        if (action == "double click") {
            // A double click reaches a widget as a click, then the second press as a double click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, row));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, row));
        } else {
            if (row >= 0)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(list, row));
            if (action == "Display")
                QTest::mouseClick(dialog->displayButton(), Qt::LeftButton);
            else if (action == "Enter")
                QTest::keyClick(list, Qt::Key_Enter);
            else if (action == "Return")
                QTest::keyClick(list, Qt::Key_Return);
            else if (action == "Cancel")
                QTest::mouseClick(cancelButton(*dialog), Qt::LeftButton);
            else if (action == "Escape")
                QTest::keyClick(list, Qt::Key_Escape);
        }

        if (chosen.isEmpty()) {
            QVERIFY(chosenTopics.isEmpty());
        } else {
            QCOMPARE(chosenTopics.size(), 1);
            QCOMPARE(chosenTopics[0][0].toString(), chosen);
        }
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toInt(), chosen.isEmpty() ? QDialog::Rejected : QDialog::Accepted);
        QTRY_VERIFY(!dialog);
        QCOMPARE(chosenTopics.size(), chosen.isEmpty() ? 0 : 1);
    }

    // Without a row to choose, Display can do nothing and Enter leaves the dialog open.
    void noTopics() {
        QVERIFY(openDialog({}));
        QSignalSpy chosenTopics(dialog.get(), &TopicsFoundDialog::topicChosen);
        QVERIFY(!dialog->displayButton()->isEnabled());
        QTest::keyClick(dialog->topicList(), Qt::Key_Enter);
        QVERIFY(chosenTopics.isEmpty());
        QVERIFY(dialog->isVisible());
    }
};

QTEST_MAIN(TestTopicsFoundDialog)
#include "tst_topicsfounddialog.moc"
