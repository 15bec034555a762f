/*
 * Turns an object into the control-type name used for translation. A name declared on the object
 * itself wins; after that a ladder of class tests runs from top to bottom and the first match
 * decides. The order therefore carries meaning: a kit class has to be tested before the Qt class
 * it derives from.
 */
#include "ControlTypeName.h"

#include "kit/CheckBox.h"
#include "kit/ComboBox.h"
#include "kit/FlatEdit.h"
#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/ListBox.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

namespace Module_Language {

namespace {

// The cast also succeeds for subclasses of T, so one test covers a whole branch of the class tree.
// A null result converts to false.
template <typename T> bool Is(const QObject* object) {
    return qobject_cast<const T*>(object);
}

} // namespace

QString ControlTypeName(const QObject* control) {
    if (!control)
        return {};
    // An invalid or empty property does not end the search; the class tests below then decide.
    const QVariant declared = control->property("ControlType");
    if (declared.isValid() && !declared.toString().isEmpty())
        return declared.toString();

    // The kit's controls first: they derive from the Qt classes below.
    if (Is<kit::Label>(control))
        return QStringLiteral("Label");
    if (Is<kit::PushButton>(control))
        return QStringLiteral("PushButton");
    if (Is<kit::FlatEdit>(control))
        return QStringLiteral("FlatEdit");
    if (Is<kit::GroupBox>(control))
        return QStringLiteral("GroupBox");
    if (Is<kit::RadioButton>(control))
        return QStringLiteral("RadioButton");
    if (Is<kit::CheckBox>(control))
        return QStringLiteral("CheckBox");
    if (Is<kit::ComboBox>(control))
        return QStringLiteral("ComboBox");
    if (Is<kit::ListBox>(control))
        return QStringLiteral("ListBox");

    // Plain Qt widgets get here. A kit::PushButton that reached this group would come out as
    // CommandButton instead of PushButton.
    if (Is<QLabel>(control))
        return QStringLiteral("Label");
    // None of these three editors derives from another, so each needs its own test.
    if (Is<QLineEdit>(control) || Is<QPlainTextEdit>(control) || Is<QTextEdit>(control))
        return QStringLiteral("TextBox");
    if (Is<QPushButton>(control))
        return QStringLiteral("CommandButton");
    if (Is<QCheckBox>(control))
        return QStringLiteral("CheckBox");
    if (Is<QRadioButton>(control))
        return QStringLiteral("OptionButton");
    if (Is<QGroupBox>(control))
        return QStringLiteral("Frame");
    if (Is<QTabWidget>(control))
        return QStringLiteral("TabControl");
    if (Is<QTabBar>(control))
        return QStringLiteral("TabStrip");
    if (Is<QStatusBar>(control))
        return QStringLiteral("StatusBar");
    if (Is<QToolBar>(control))
        return QStringLiteral("Toolbar");
    if (Is<QTreeWidget>(control) || Is<QTableWidget>(control))
        return QStringLiteral("ListView");
    // An action is a QObject but no widget, which is why the parameter is a QObject.
    if (Is<QAction>(control))
        return QStringLiteral("Menu");
    return {};
}

} // namespace Module_Language
