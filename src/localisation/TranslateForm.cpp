/*
 * Puts the texts of the current language on a window's controls. TranslateForm sets the title,
 * then walks the tree with ForEachControl and hands each control to TranslateControl, which picks
 * a helper by the kind name that ControlTypeName gives. The helpers read a text id from the tag,
 * the caption or the header data, and pass GetText a default for ids the table lacks: the present
 * caption or an empty string. Styling is a second walk over the same tree and has to follow
 * translation, because it puts blanks in front of some captions.
 */
#include "TranslateForm.h"

#include "ControlTypeName.h"
#include "Module_Language.h"
#include "TagTextId.h"
#include "core/RunState.h"
#include "kit/AppearanceControl.h"
#include "kit/FlatEdit.h"
#include "kit/Label.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>
#include <functional>
#include <optional>

namespace Module_Language {

namespace {

// Every control of the window in order, also those inside frames and panels: widgets and the
// menu items (actions). Other windows owned by this one hold their own controls; a popup menu
// is part of the window's menus.
void ForEachControl(QObject* parent, const std::function<void(QObject*)>& visit) {
    // The list is walked live, so visit must not add or remove children of the object being
    // walked. A parent is visited before what lies inside it.
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Skipping here also skips the whole subtree, since the recursion comes further down. A
        // QMenu is itself a window in Qt, hence the exception; without it the items of popup menus
        // would stay untranslated.
        if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget))
            continue;
        if (widget || qobject_cast<QAction*>(child))
            visit(child);
        // The recursion also enters objects that are neither widget nor action, such as layouts,
        // so that controls owned by them are still found.
        ForEachControl(child, visit);
    }
}

// No value means that the kind of control has no caption, which differs from a caption that is
// empty; callers skip the control in the first case.
std::optional<QString> Caption(const QObject* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control))
        return group->title();
    if (auto* action = qobject_cast<const QAction*>(control))
        return action->text();
    return std::nullopt;
}

void SetCaption(QObject* control, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // With Qt's automatic format a text that looks like markup would be rendered as rich text;
        // plain format shows its characters as they are.
        label->setTextFormat(Qt::PlainText);
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto* group = qobject_cast<QGroupBox*>(control)) {
        group->setTitle(caption);
    } else if (auto* action = qobject_cast<QAction*>(control)) {
        action->setText(caption);
    }
}

// FlatEdit is tried first so that its own setText is used whatever Qt class it builds on. For a
// QTextEdit setPlainText keeps markup in a text from being interpreted. Other kinds are left
// alone.
void SetText(QObject* control, const QString& text) {
    if (auto* flat = qobject_cast<kit::FlatEdit*>(control))
        flat->setText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(control))
        line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
}

// A tab widget keeps its captions and tab data on an inner bar, so both kinds can be handled as a
// QTabBar. Null when the control is neither.
QTabBar* Tabs(QObject* control) {
    if (auto* tabs = qobject_cast<QTabWidget*>(control))
        return tabs->tabBar();
    return qobject_cast<QTabBar*>(control);
}

// The control itself: its text id in its tag; a missing id gives the default.
void TranslateCaption(QObject* control, bool keepCaption) {
    const std::optional<qint32> id = TagTextId(control->property("Tag"));
    const std::optional<QString> caption = Caption(control);
    // A control without an id keeps its design caption, even when keepCaption is false: blanking
    // concerns ids that the table lacks.
    if (!id || !caption)
        return;
    SetCaption(control, GetText(*id, keepCaption ? *caption : QString()));
}

void TranslateText(QObject* control) {
    if (const std::optional<qint32> id = TagTextId(control->property("Tag")))
        SetText(control, GetText(*id, QString()));
}

// Tabs whose text id stands in their caption ("TabControl" keeps a caption whose id is missing,
// "SSTab" blanks it) or in their tag ("TabStrip").
void TranslateTabs(QObject* control, bool idInTag, bool keepCaption) {
    QTabBar* bar = Tabs(control);
    if (!bar)
        return;
    for (int i = 0; i < bar->count(); ++i) {
        // An id in the tab data outlives translation and serves again after a change of language,
        // while an id in the caption is overwritten by its own text.
        const QVariant carrier = idInTag ? bar->tabData(i) : QVariant(bar->tabText(i));
        if (const std::optional<qint32> id = TagTextId(carrier))
            bar->setTabText(i, GetText(*id, keepCaption ? bar->tabText(i) : QString()));
    }
}

// A menu item carries its id in its caption, not in its tag. If the table lacks the id, the
// caption stays as it is.
void TranslateMenu(QObject* control) {
    const std::optional<QString> caption = Caption(control);
    if (!caption)
        return;
    if (const std::optional<qint32> id = TagTextId(*caption))
        SetCaption(control, GetText(*id, *caption));
}

// The setter is passed in so that tree and table headers share one rule: a tag without an id
// leaves the header alone, an id without a text blanks it.
void TranslateHeader(const QString& tag, const std::function<void(const QString&)>& setText) {
    if (const std::optional<qint16> id = HeaderTextId(tag))
        setText(GetText(*id, QString()));
}

void TranslateColumnHeaders(QObject* control) {
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        QTreeWidgetItem* header = tree->headerItem();
        for (int c = 0; header && c < tree->columnCount(); ++c)
            TranslateHeader(header->data(c, Qt::UserRole).toString(),
                            [header, c](const QString& text) { header->setText(c, text); });
    } else if (auto* table = qobject_cast<QTableWidget*>(control)) {
        for (int c = 0; c < table->columnCount(); ++c) {
            // Qt returns null for a column that was never given a header item; such a column keeps
            // its default heading.
            QTableWidgetItem* header = table->horizontalHeaderItem(c);
            if (header)
                TranslateHeader(header->data(Qt::UserRole).toString(),
                                [header](const QString& text) { header->setText(text); });
        }
    }
}

// A status bar's panels are the widgets placed on it; each carries its own tag.
void TranslatePanels(QObject* control) {
    auto* bar = qobject_cast<QStatusBar*>(control);
    if (!bar)
        return;
    // Panels nested deeper are not looked at here. A panel whose kind has no caption, such as a
    // line edit, is passed over even if its tag holds an id.
    for (QWidget* panel : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const std::optional<qint32> id = TagTextId(panel->property("Tag")))
            if (Caption(panel))
                SetCaption(panel, GetText(*id, QString()));
}

void TranslateToolbarButtons(QObject* control) {
    auto* bar = qobject_cast<QToolBar*>(control);
    if (!bar)
        return;
    for (QAction* button : bar->actions())
        if (const std::optional<qint32> id = TagTextId(button->text()))
            button->setText(GetText(*id, QString()));
}

// The first and the last caption groups differ in what a missing text does: a Label, SSPanel or
// PushButton keeps its caption, a Frame or CheckBox goes blank. A kind not listed here is left
// unchanged.
void TranslateControl(QObject* control) {
    const QString type = ControlTypeName(control);
    if (type == u"Label" || type == u"SSPanel" || type == u"PushButton")
        TranslateCaption(control, true);
    else if (type == u"VSFlexGrid")
        TranslateGrid(qobject_cast<QWidget*>(control));
    else if (type == u"TabControl")
        TranslateTabs(control, false, true);
    else if (type == u"TabStrip")
        TranslateTabs(control, true, false);
    else if (type == u"SSTab")
        TranslateTabs(control, false, false);
    else if (type == u"Menu")
        TranslateMenu(control);
    else if (type == u"ListView")
        TranslateColumnHeaders(control);
    else if (type == u"StatusBar")
        TranslatePanels(control);
    else if (type == u"Toolbar")
        TranslateToolbarButtons(control);
    else if (type == u"Frame" || type == u"SSFrame" || type == u"SSCommand" ||
             type == u"CommandButton" || type == u"CheckBox" || type == u"OptionButton" ||
             type == u"RadioButton" || type == u"GroupBox")
        TranslateCaption(control, false);
    else if (type == u"TextBox")
        TranslateText(control);
}

} // namespace

void TranslateForm(QWidget* form, const RunState& run, bool applyStyle) {
    if (!form)
        return;
    // In a caption "&" marks the shortcut letter, but a title bar would show it: "&Options"
    // becomes "Options".
    if (const std::optional<qint32> id = TagTextId(form->property("Tag")))
        form->setWindowTitle(GetText(*id, QString()).remove(QLatin1Char('&')));

    // This must come before the styling below, since setting a caption afterwards would drop the
    // two blanks that ApplyControlStyle adds.
    ForEachControl(form, TranslateControl);

    if (applyStyle)
        ApplyControlStyle(form, run);
    // Pending events are left to the main loop: a pass over them here would run a timer tick or a
    // click in the middle of the handler that translates the form.
}

void ApplyControlStyle(QWidget* form, const RunState& run) {
    if (!form)
        return;
    ForEachControl(form, [&run](QObject* control) {
        // dynamic_cast reaches the appearance interface across from QObject, so the interface need
        // not be a QObject itself, as qobject_cast would demand.
        if (auto* styled = dynamic_cast<kit::AppearanceControl*>(control))
            styled->setAppearance(run.CurrentAppearance);
        if (auto* label = qobject_cast<kit::Label*>(control)) {
            // The object's name decides the look, in any letter case: "lblPanel1" gets the blue
            // band with white text, other kit labels become transparent.
            if (label->objectName().toUpper().contains(QLatin1String("PANEL"))) {
                label->setBackColor(QColor(0x4D, 0x82, 0xB8));
                label->setForeColor(QColor(0xFF, 0xFF, 0xFF));
                label->setText(QStringLiteral("  ") + label->text());
            } else {
                label->setTransparent(true);
            }
        }
    });
}

void TranslateGrid(QWidget*) {}

} // namespace Module_Language
