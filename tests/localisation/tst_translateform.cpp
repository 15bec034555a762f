/*
 * Checks how tags on windows, controls, list headers, tabs and actions are turned into texts from
 * a semicolon-separated language table, and how kit controls are styled afterwards. Before each
 * test, init() resets the run state, writes the default table under the folder of the shared test
 * services and loads it. The tests then build a small widget tree, attach tags, run TranslateForm
 * or ApplyControlStyle and compare what the widgets show. Three data-driven tests call the
 * underlying helpers directly, so the id and type rules are pinned apart from the tree walk. Many
 * cases turn on one distinction: when an id is missing from the table, some control types keep
 * their caption while others are blanked.
 */
#include "TestServices.h"
#include "core/ModulePUB.h"
#include "kit/CheckBox.h"
#include "kit/ComboBox.h"
#include "kit/FlatEdit.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/ListBox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "localisation/ControlTypeName.h"
#include "localisation/Module_Language.h"
#include "localisation/TagTextId.h"
#include "localisation/TranslateForm.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

using namespace Module_Language;

namespace {

// A string table of a few ids; 1999 is never in it.
const char* const Table = "1412;x;y;Classificazione;z\r\n"
                          "1401;;;Calcolo Zv\r\n"
                          "1414;;;Strutture \r\n"
                          "1402;;;A&B\r\n"
                          "1403;;;<b>Orvanis</b>\r\n";

// Builds a control from the class name used in the data rows, and the parent owns the result. A
// name that matches no branch gives a bare QWidget instead of failing; the "QWidget" row relies on
// this, but a misspelt kind would also end up there.
QWidget* Make(const QString& kind, QWidget* parent) {
    if (kind == u"QLabel")
        return new QLabel(parent);
    if (kind == u"QLineEdit")
        return new QLineEdit(parent);
    if (kind == u"QPlainTextEdit")
        return new QPlainTextEdit(parent);
    if (kind == u"QTextEdit")
        return new QTextEdit(parent);
    if (kind == u"QPushButton")
        return new QPushButton(parent);
    if (kind == u"QCheckBox")
        return new QCheckBox(parent);
    if (kind == u"QRadioButton")
        return new QRadioButton(parent);
    if (kind == u"QGroupBox")
        return new QGroupBox(parent);
    if (kind == u"QTabWidget")
        return new QTabWidget(parent);
    if (kind == u"QTabBar")
        return new QTabBar(parent);
    if (kind == u"QStatusBar")
        return new QStatusBar(parent);
    if (kind == u"QToolBar")
        return new QToolBar(parent);
    if (kind == u"QTreeWidget")
        return new QTreeWidget(parent);
    if (kind == u"QTableWidget")
        return new QTableWidget(parent);
    if (kind == u"kit::Label")
        return new kit::Label(parent);
    if (kind == u"kit::PushButton")
        return new kit::PushButton(parent);
    if (kind == u"kit::FlatEdit")
        return new kit::FlatEdit(parent);
    if (kind == u"kit::GroupBox")
        return new kit::GroupBox(parent);
    if (kind == u"kit::RadioButton")
        return new kit::RadioButton(parent);
    if (kind == u"kit::CheckBox")
        return new kit::CheckBox(parent);
    if (kind == u"kit::ComboBox")
        return new kit::ComboBox(parent);
    if (kind == u"kit::ListBox")
        return new kit::ListBox(parent);
    return new QWidget(parent);
}

// Reads the visible text back through whichever class the control casts to. A control that fits no
// branch gives a null string, which compares equal to the empty text that blanking rows expect, so
// a new kind needs a branch here and in SetShown.
QString Shown(const QWidget* control) {
    if (auto* flat = qobject_cast<const kit::FlatEdit*>(control))
        return flat->text();
    if (auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (auto* line = qobject_cast<const QLineEdit*>(control))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    return {};
}

// Counterpart of Shown: it puts the design text in place before translation. The first item added
// to an empty combo box becomes the current one, so currentText() returns it later. Rich text
// edits are filled as plain text to match how Shown reads them.
void SetShown(QWidget* control, const QString& text) {
    if (auto* flat = qobject_cast<kit::FlatEdit*>(control))
        flat->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->addItem(text);
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
        group->setTitle(text);
}

} // namespace

// Qt Test runs the private slots as tests, pairing each with the slot of the same name ending in
// _data when there is one. The services object lives as long as the fixture, so whatever a test
// changes in it must be put back by init().
class TestTranslateForm : public QObject {
    Q_OBJECT

    TestServices ts;

    // Replaces the Italian table on disk and loads it. A failed QVERIFY returns from this helper
    // only; when the caller is init(), Qt Test sees the recorded failure and does not run the test
    // body.
    void load(const QByteArray& table) {
        QDir(ts.folder.path()).mkpath(QStringLiteral("Language"));
        QFile file(ts.folder.path() + QStringLiteral("/Language/Benchlight_IT.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(table);
        // Closing flushes the buffered bytes, so the loader finds the whole table on disk.
        file.close();
        QVERIFY(LoadLanguage(ts.services, QStringLiteral("IT")));
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so no row depends on the one before it.
    void init() {
        ts.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                          QStringLiteral("Path"),
                          ts.folder.path() + QStringLiteral("/Benchlight.exe"));
        // A fresh state stops a value such as the CurrentAppearance of 12 set in one test from
        // reaching the next.
        ts.run = RunState();
        // Loading again also undoes the table that idDisplayMode() puts in place; the other tests
        // expect texts without an id prefix.
        load(Table);
    }

    // Fractions round to the nearest id and exact halves go to the even one: 1412.5 gives 1412,
    // 1413.5 gives 1414, and 1412.51 gives 1413. Comma and point both work as the decimal sign,
    // and in "1401|1070" the part before the bar supplies the id.
    void tagTextId_data() {
        QTest::addColumn<QVariant>("tag");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("id");
        QTest::newRow("plain") << QVariant(QStringLiteral("1412")) << true << 1412;
        QTest::newRow("comma half") << QVariant(QStringLiteral("1412,5")) << true << 1412;
        QTest::newRow("point half") << QVariant(QStringLiteral("1412.5")) << true << 1412;
        QTest::newRow("odd half") << QVariant(QStringLiteral("1413.5")) << true << 1414;
        QTest::newRow("above half") << QVariant(QStringLiteral("1412.51")) << true << 1413;
        // The test for a positive value applies before rounding: 0.4 passes it and then becomes id
        // 0, whereas "0" itself counts as no id.
        QTest::newRow("small") << QVariant(QStringLiteral("0.4")) << true << 0;
        QTest::newRow("tile tag") << QVariant(QStringLiteral("1401|1070")) << true << 1401;
        QTest::newRow("number") << QVariant(1426) << true << 1426;
        QTest::newRow("empty") << QVariant(QString()) << false << 0;
        QTest::newRow("no tag") << QVariant() << false << 0;
        QTest::newRow("word") << QVariant(QStringLiteral("abc")) << false << 0;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << false << 0;
        QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << false << 0;
        // 1e20 does not fit the 32-bit result, so the tag yields no id instead of a wrapped
        // number.
        QTest::newRow("too large") << QVariant(QStringLiteral("1e20")) << false << 0;
    }
    void tagTextId() {
        QFETCH(QVariant, tag);
        QFETCH(bool, named);
        QFETCH(int, id);
        const std::optional<qint32> found = TagTextId(tag);
        QCOMPARE(found.has_value(), named);
        // The id column is only a filler in rows that expect no id, and an empty optional must not
        // be dereferenced.
        if (named)
            QCOMPARE(*found, id);
    }

    // Column headers follow looser rules than control tags: zero and negative numbers are valid
    // ids here. The whole text must be numeric, so "12abc" is refused, and the result is 16 bits
    // wide, so 40000 is refused because it exceeds 32767.
    void headerTextId_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("converts");
        QTest::addColumn<int>("id");
        QTest::newRow("id") << QStringLiteral("1412") << true << 1412;
        QTest::newRow("zero") << QStringLiteral("0") << true << 0;
        QTest::newRow("negative") << QStringLiteral("-5") << true << -5;
        QTest::newRow("half") << QStringLiteral("1412.5") << true << 1412;
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("word") << QStringLiteral("abc") << false << 0;
        QTest::newRow("leading number") << QStringLiteral("12abc") << false << 0;
        QTest::newRow("beyond 16 bits") << QStringLiteral("40000") << false << 0;
    }
    void headerTextId() {
        QFETCH(QString, tag);
        QFETCH(bool, converts);
        QFETCH(int, id);
        const std::optional<qint16> found = HeaderTextId(tag);
        QCOMPARE(found.has_value(), converts);
        if (converts)
            QCOMPARE(int(*found), id);
    }

    // Pairs each widget class with the type name that decides how it is translated. Several
    // classes share a name, such as the three text editors, while a plain button and a kit button
    // get different names and so can follow different rules.
    void controlTypeName_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("type");
        const QList<std::pair<const char*, const char*>> rows = {
            {"QLabel", "Label"},
            {"QLineEdit", "TextBox"},
            {"QPlainTextEdit", "TextBox"},
            {"QTextEdit", "TextBox"},
            {"QPushButton", "CommandButton"},
            {"QCheckBox", "CheckBox"},
            {"QRadioButton", "OptionButton"},
            {"QGroupBox", "Frame"},
            {"QTabWidget", "TabControl"},
            {"QTabBar", "TabStrip"},
            {"QStatusBar", "StatusBar"},
            {"QToolBar", "Toolbar"},
            {"QTreeWidget", "ListView"},
            {"QTableWidget", "ListView"},
            {"kit::Label", "Label"},
            {"kit::PushButton", "PushButton"},
            {"kit::FlatEdit", "FlatEdit"},
            {"kit::GroupBox", "GroupBox"},
            {"kit::RadioButton", "RadioButton"},
            {"kit::CheckBox", "CheckBox"},
            {"kit::ComboBox", "ComboBox"},
            {"kit::ListBox", "ListBox"},
            {"QWidget", ""},
        };
        for (const auto& [kind, type] : rows)
            QTest::newRow(kind) << QString::fromLatin1(kind) << QString()
                                << QString::fromLatin1(type);
        // A declared type wins over the one derived from the widget class, so a QLabel can stand
        // for another kind of control.
        QTest::newRow("declared") << QStringLiteral("QLabel") << QStringLiteral("SSPanel")
                                  << QStringLiteral("SSPanel");
        QTest::newRow("declared empty")
            << QStringLiteral("QLabel") << QString() << QStringLiteral("Label");
    }
    void controlTypeName() {
        QFETCH(QString, kind);
        QFETCH(QString, declared);
        QFETCH(QString, type);
        QWidget form;
        QWidget* control = Make(kind, &form);
        // An empty column leaves the property unset, so those rows get the type name from the
        // class alone.
        if (!declared.isEmpty())
            control->setProperty("ControlType", declared);
        QCOMPARE(ControlTypeName(control), type);
    }

    // An action is not a widget, so Make() cannot build it and it needs a test of its own.
    void actionIsMenu() {
        QAction action;
        QCOMPARE(ControlTypeName(&action), QStringLiteral("Menu"));
    }

    // One control inside an untagged panel of the window: its text after translation.
    void translateControl_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("declared");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString design = QStringLiteral("Design");
        const QString found = QStringLiteral("Classificazione");
        // Adds one row whose starting text is always "Design", so a row that expects "Design"
        // means the control was left alone or kept its caption. With the default empty type, the
        // type follows from the widget class.
        auto row = [&](const char* name, const char* kind, const char* tag, const QString& after,
                       const char* declared = "") {
            QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(declared)
                                << QString::fromLatin1(tag) << design << after;
        };
        row("label found", "QLabel", "1412", found);
        // Id 1999 is absent from the table. Labels keep their caption in that case, while frames,
        // buttons, check boxes, options and text boxes are emptied.
        row("label missing keeps", "QLabel", "1999", design);
        row("label comma half", "QLabel", "1412,5", found);
        row("label point half", "QLabel", "1412.5", found);
        // 1413.5 rounds to 1414, whose table entry ends in a space; the expected text has none.
        row("label odd half rounds up", "QLabel", "1413.5", QStringLiteral("Strutture"));
        // 0.4 becomes id 0, which the table lacks, so it is handled as a missing id: the label
        // keeps its text and the frame below is blanked. An empty tag is different, since it
        // leaves even a frame untouched.
        row("label small keeps", "QLabel", "0.4", design);
        row("label tile tag", "QLabel", "1401|1070", QStringLiteral("Calcolo Zv"));
        row("label no tag", "QLabel", "", design);
        row("label word tag", "QLabel", "abc", design);
        row("frame found", "QGroupBox", "1412", found);
        row("frame missing blanks", "QGroupBox", "1999", QString());
        row("frame small blanks", "QGroupBox", "0.4", QString());
        row("frame no tag", "QGroupBox", "", design);
        row("button missing blanks", "QPushButton", "1999", QString());
        row("check box found", "QCheckBox", "1401", QStringLiteral("Calcolo Zv"));
        row("option missing blanks", "QRadioButton", "1999", QString());
        row("text box found", "QLineEdit", "1412", found);
        row("text box missing blanks", "QLineEdit", "1999", QString());
        row("plain text box", "QPlainTextEdit", "1412", found);
        // The angle brackets must survive as literal characters. Had the text been set as HTML,
        // toPlainText() would return only "Orvanis".
        row("rich text box as plain", "QTextEdit", "1403", QStringLiteral("<b>Orvanis</b>"));
        row("kit label missing keeps", "kit::Label", "1999", design);
        row("kit label found", "kit::Label", "1412", found);
        // A kit push button keeps its caption on a missing id, unlike a QPushButton, because the
        // two have different type names.
        row("kit push button missing keeps", "kit::PushButton", "1999", design);
        row("kit group box missing blanks", "kit::GroupBox", "1999", QString());
        row("kit radio button found", "kit::RadioButton", "1412", found);
        row("kit check box missing blanks", "kit::CheckBox", "1999", QString());
        // The id exists in the table, so the unchanged text shows that this type is skipped
        // altogether, not that the lookup failed.
        row("flat edit untouched", "kit::FlatEdit", "1412", design);
        row("combo box untouched", "kit::ComboBox", "1412", design);
        // The declared type picks the rule for a missing id, while the text is still written to
        // the real widget: the same QLabel is blanked as a "Frame" and keeps its caption as an
        // "SSPanel".
        row("declared frame blanks", "QLabel", "1999", QString(), "Frame");
        row("declared panel keeps", "QLabel", "1999", design, "SSPanel");
        row("declared command blanks", "QPushButton", "1999", QString(), "SSCommand");
        row("declared grid untouched", "QLabel", "1412", design, "VSFlexGrid");
        row("unknown type untouched", "QLabel", "1412", design, "AlphaImgCtl");
        // Type names are matched exactly, so "label" is an unknown type and the control is skipped
        // although its id exists.
        row("type compared with case", "QLabel", "1412", design, "label");
    }
    void translateControl() {
        QFETCH(QString, kind);
        QFETCH(QString, declared);
        QFETCH(QString, tag);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QWidget form;
        // The extra level makes the control a grandchild of the window, so a walk over direct
        // children alone would miss it.
        auto* panel = new QWidget(&form);
        QWidget* control = Make(kind, panel);
        if (!declared.isEmpty())
            control->setProperty("ControlType", declared);
        if (!tag.isEmpty())
            control->setProperty("Tag", tag);
        SetShown(control, before);
        TranslateForm(&form, ts.run, true);
        QCOMPARE(Shown(control), after);
    }

    // A QLabel guesses its format by default and would render the tags as bold text. The
    // translation has to switch the label to plain text for the table entry to appear as written.
    void labelsGetPlainText() {
        QWidget form;
        auto* label = new QLabel(&form);
        label->setProperty("Tag", QStringLiteral("1403"));
        TranslateForm(&form, ts.run, false);
        QCOMPARE(label->text(), QStringLiteral("<b>Orvanis</b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Ampersands are removed from a translated caption, so "A&B" becomes "AB", but an untouched
    // caption keeps its own, as in "Main & Co". A missing id blanks the title, as it does for
    // frames.
    void windowCaption_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("caption");
        QTest::newRow("found, & removed") << QStringLiteral("1402") << QStringLiteral("AB");
        QTest::newRow("missing id blanks") << QStringLiteral("1999") << QString();
        QTest::newRow("small blanks") << QStringLiteral("0.4") << QString();
        QTest::newRow("no tag keeps") << QString() << QStringLiteral("Main & Co");
        QTest::newRow("zero keeps") << QStringLiteral("0") << QStringLiteral("Main & Co");
    }
    void windowCaption() {
        QFETCH(QString, tag);
        QFETCH(QString, caption);
        QWidget form;
        form.setWindowTitle(QStringLiteral("Main & Co"));
        if (!tag.isEmpty())
            form.setProperty("Tag", tag);
        TranslateForm(&form, ts.run, true);
        QCOMPARE(form.windowTitle(), caption);
    }

    // With this table loaded, texts are shown as id, hyphen, text. The prefix does not alter the
    // rule for a missing id: the label keeps its caption and becomes "1999-Design", while the
    // frame is blanked and shows just "1999-".
    void idDisplayMode() {
        load("1000;100;;Prima\r\n1412;;;Classificazione\r\n1402;;;A&B\r\n");
        QVERIFY(ShowTextIds());
        QWidget form;
        form.setProperty("Tag", QStringLiteral("1402"));
        auto* found = new QLabel(QStringLiteral("Design"), &form);
        // The tag is an integer here and a string on the window; both forms are accepted.
        found->setProperty("Tag", 1412);
        auto* missing = new QLabel(QStringLiteral("Design"), &form);
        missing->setProperty("Tag", 1999);
        auto* frame = new QGroupBox(QStringLiteral("Design"), &form);
        frame->setProperty("Tag", 1999);
        TranslateForm(&form, ts.run, true);
        QCOMPARE(form.windowTitle(), QStringLiteral("1402-AB"));
        QCOMPARE(found->text(), QStringLiteral("1412-Classificazione"));
        QCOMPARE(missing->text(), QStringLiteral("1999-Design"));
        QCOMPARE(frame->title(), QStringLiteral("1999-"));
    }

    // Header tags sit in the UserRole data of each column and follow the HeaderTextId rules. "0"
    // and "-7" are valid ids missing from the table, so columns B and E are blanked; the empty tag
    // and "abc" do not convert, so C and D keep their text.
    void listViewHeaders() {
        QWidget form;
        auto* tree = new QTreeWidget(&form);
        tree->setHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")});
        const QStringList tags = {
            QStringLiteral("1412"), QStringLiteral("0"),  QString(),
            QStringLiteral("abc"),  QStringLiteral("-7"), QStringLiteral("1999")};
        for (int c = 0; c < tags.size(); ++c)
            tree->headerItem()->setData(c, Qt::UserRole, tags.at(c));
        auto* table = new QTableWidget(1, 2, &form);
        table->setHorizontalHeaderLabels({QStringLiteral("G"), QStringLiteral("H")});
        // Only the first column gets a tag, so the second shows that an untagged header item stays
        // as it is.
        table->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("1401"));
        TranslateForm(&form, ts.run, true);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Classificazione"));
        QCOMPARE(tree->headerItem()->text(1), QString());
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("C"));
        QCOMPARE(tree->headerItem()->text(3), QStringLiteral("D"));
        QCOMPARE(tree->headerItem()->text(4), QString());
        QCOMPARE(tree->headerItem()->text(5), QString());
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Calcolo Zv"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("H"));
    }

    // A tab widget uses the text of each tab as the id, while a tab bar takes the id from the tab
    // data. For the missing id 1999 the tab widget keeps "1999" on show, whereas the tab bar and
    // the widget declared as SSTab are blanked. Text that is not a number, such as "Plain", stays
    // in every case.
    void tabs() {
        QWidget form;
        auto* control = new QTabWidget(&form);
        // addTab() takes ownership of the page, so the pages need no parent of their own.
        for (const char* text : {"1412", "1999", "Plain"})
            control->addTab(new QWidget, QString::fromLatin1(text));
        auto* strip = new QTabBar(&form);
        for (const char* tag : {"1412", "1999", ""}) {
            const int i = strip->addTab(QStringLiteral("Design"));
            strip->setTabData(i, QString::fromLatin1(tag));
        }
        auto* ssTab = new QTabWidget(&form);
        ssTab->setProperty("ControlType", QStringLiteral("SSTab"));
        for (const char* text : {"1401", "1999", "Plain"})
            ssTab->addTab(new QWidget, QString::fromLatin1(text));
        TranslateForm(&form, ts.run, true);
        QCOMPARE(control->tabText(0), QStringLiteral("Classificazione"));
        QCOMPARE(control->tabText(1), QStringLiteral("1999"));
        QCOMPARE(control->tabText(2), QStringLiteral("Plain"));
        QCOMPARE(strip->tabText(0), QStringLiteral("Classificazione"));
        QCOMPARE(strip->tabText(1), QString());
        QCOMPARE(strip->tabText(2), QStringLiteral("Design"));
        QCOMPARE(ssTab->tabText(0), QStringLiteral("Calcolo Zv"));
        QCOMPARE(ssTab->tabText(1), QString());
        QCOMPARE(ssTab->tabText(2), QStringLiteral("Plain"));
    }

    // Menu titles, menu actions and toolbar actions carry the id as their text. A missing id
    // leaves "1999" on a menu action but blanks a toolbar action.
    void menusToolbarsAndStatusBar() {
        QWidget form;
        auto* menu = new QMenu(QStringLiteral("1412"), &form);
        QAction* found = menu->addAction(QStringLiteral("1401"));
        QAction* missing = menu->addAction(QStringLiteral("1999"));
        QAction* plain = menu->addAction(QStringLiteral("Open"));
        auto* toolbar = new QToolBar(&form);
        QAction* button = toolbar->addAction(QStringLiteral("1401"));
        QAction* blank = toolbar->addAction(QStringLiteral("1999"));
        auto* status = new QStatusBar(&form);
        auto* pane = new QLabel(QStringLiteral("Design"));
        pane->setProperty("Tag", 1412);
        // A label outside a status bar would keep "Design" on a missing id; as a status bar pane
        // it is emptied.
        auto* emptied = new QLabel(QStringLiteral("Design"));
        emptied->setProperty("Tag", 1999);
        // Adding the labels hands them to the status bar, which makes them part of the window's
        // tree and deletes them with it.
        status->addWidget(pane);
        status->addPermanentWidget(emptied);
        TranslateForm(&form, ts.run, true);
        QCOMPARE(menu->title(), QStringLiteral("Classificazione"));
        QCOMPARE(found->text(), QStringLiteral("Calcolo Zv"));
        QCOMPARE(missing->text(), QStringLiteral("1999"));
        QCOMPARE(plain->text(), QStringLiteral("Open"));
        QCOMPARE(button->text(), QStringLiteral("Calcolo Zv"));
        QCOMPARE(blank->text(), QString());
        QCOMPARE(pane->text(), QStringLiteral("Classificazione"));
        QCOMPARE(emptied->text(), QString());
    }

    // Another window owned by this one holds its own controls.
    void ownedWindowsAreLeftAlone() {
        // The dialog is a QObject child of the form yet a window in its own right, so the walk has
        // to stop at it. It is declared after the form and thus destroyed first, detaching itself
        // before the form deletes its children.
        QWidget form;
        QDialog owned(&form);
        auto* label = new QLabel(QStringLiteral("Design"), &owned);
        label->setProperty("Tag", 1412);
        TranslateForm(&form, ts.run, true);
        QCOMPARE(label->text(), QStringLiteral("Design"));
    }

    // A kit label with "panel" in its name gets white text on an opaque blue background and two
    // leading spaces. The spaces are added on every pass with no check for earlier ones, so two
    // passes turn "Tools" into a caption with four.
    void panelLabelStyling() {
        QWidget form;
        auto* label = new kit::Label(QStringLiteral("Tools"), &form);
        label->setObjectName(QStringLiteral("lblPanelTitle"));
        label->setProperty("Tag", 1999);
        ApplyControlStyle(&form, ts.run);
        QCOMPARE(label->text(), QStringLiteral("  Tools"));
        QCOMPARE(label->backColor(), QColor(0x4D, 0x82, 0xB8));
        QCOMPARE(label->foreColor(), QColor(Qt::white));
        QVERIFY(!label->isTransparent());
        ApplyControlStyle(&form, ts.run);
        QCOMPARE(label->text(), QStringLiteral("    Tools"));
        // A translation whose id is missing keeps the caption, so a third pass adds two more.
        TranslateForm(&form, ts.run, true);
        QCOMPARE(label->text(), QStringLiteral("      Tools"));
    }

    // Here the id is found, so each pass first replaces the whole caption and then adds two
    // spaces, and the result stays the same however often it runs. Styling before translating
    // would lose the spaces. The upper-case name shows that the match ignores case.
    void panelLabelTranslatedBetweenPasses() {
        QWidget form;
        auto* label = new kit::Label(QStringLiteral("Tools"), &form);
        label->setObjectName(QStringLiteral("PANELHEAD"));
        label->setProperty("Tag", 1412);
        TranslateForm(&form, ts.run, true);
        QCOMPARE(label->text(), QStringLiteral("  Classificazione"));
        TranslateForm(&form, ts.run, true);
        QCOMPARE(label->text(), QStringLiteral("  Classificazione"));
    }

    // A kit label without "panel" in its name only becomes transparent; its text and both colours
    // stay. The plain QLabel does have such a name but is left alone, so the styling depends on
    // the class as well as the name.
    void otherKitLabelsBecomeTransparent() {
        QWidget form;
        auto* label = new kit::Label(QStringLiteral("Tools"), &form);
        label->setObjectName(QStringLiteral("lblTitle"));
        label->setBackColor(Qt::red);
        label->setForeColor(Qt::black);
        auto* plain = new QLabel(QStringLiteral("Tools"), &form);
        plain->setObjectName(QStringLiteral("lblPanelPlain"));
        // Confirms the starting state, so that the check after the call proves a change.
        QVERIFY(!label->isTransparent());
        ApplyControlStyle(&form, ts.run);
        QVERIFY(label->isTransparent());
        QCOMPARE(label->text(), QStringLiteral("Tools"));
        QCOMPARE(label->backColor(), QColor(Qt::red));
        QCOMPARE(label->foreColor(), QColor(Qt::black));
        QCOMPARE(plain->text(), QStringLiteral("Tools"));
    }

    // The third argument of TranslateForm decides whether styling is applied: with false the new
    // appearance of 12 is ignored and the controls stay at 0, and with true they take it. The
    // value is read from the run state on each call.
    void appearanceReadAtCallTime() {
        QWidget form;
        auto* panel = new QWidget(&form);
        QList<kit::AppearanceControl*> styled;
        for (const char* kind :
             {"kit::PushButton", "kit::FlatEdit", "kit::GroupBox", "kit::RadioButton",
              "kit::ComboBox", "kit::CheckBox", "kit::ListBox"})
            styled.append(
                dynamic_cast<kit::AppearanceControl*>(Make(QString::fromLatin1(kind), panel)));
        QCOMPARE(styled.size(), 7);
        // dynamic_cast gives null for a kind that lacks the appearance interface, so this check
        // must come before the loops that dereference the pointers.
        QVERIFY(!styled.contains(nullptr));

        ts.run.CurrentAppearance = 0;
        TranslateForm(&form, ts.run, true);
        for (kit::AppearanceControl* control : styled)
            QCOMPARE(control->appearance(), 0);

        ts.run.CurrentAppearance = 12;
        TranslateForm(&form, ts.run, false);
        for (kit::AppearanceControl* control : styled)
            QCOMPARE(control->appearance(), 0);
        TranslateForm(&form, ts.run, true);
        for (kit::AppearanceControl* control : styled) {
            QCOMPARE(control->appearance(), 12);
            // The cast crosses from the appearance interface to the QObject side of the same
            // control, to check that the "Appearance" property agrees with the getter.
            QCOMPARE(dynamic_cast<QObject*>(control)->property("Appearance").toInt(), 12);
        }
    }

    // A queued event (a timer tick, a click) waits for the main loop instead of running inside
    // the translation.
    void pendingEventsWaitForTheMainLoop() {
        // The queued call runs only when an event loop processes it. If the translation pumped
        // events itself, the flag would already be set on return; QTRY_VERIFY then spins the loop
        // until the call arrives.
        QWidget form;
        bool ran = false;
        QMetaObject::invokeMethod(
            this, [&ran] { ran = true; }, Qt::QueuedConnection);
        TranslateForm(&form, ts.run, false);
        QVERIFY(!ran);
        QTRY_VERIFY(ran);
    }

    // There is nothing to compare: the test passes when both calls return without dereferencing
    // the null window.
    void nullWindowIsIgnored() {
        TranslateForm(nullptr, ts.run, true);
        ApplyControlStyle(nullptr, ts.run);
    }
};

// Supplies main() with the application object that must exist before any widget is created. The
// moc file is included below because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_MAIN(TestTranslateForm)
#include "tst_translateform.moc"
