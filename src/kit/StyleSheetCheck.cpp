#include "StyleSheetCheck.h"

#include <QLoggingCategory>
#include <QWidget>

namespace kit {

namespace {

// Qt's message handler is a plain function: what it needs lives here, set only for the time of
// one check by the thread that checks.
QtMessageHandler passOn = nullptr;
thread_local bool checking = false;
thread_local bool refused = false;
// Whether the program shows plain warnings: those that the check itself lets through are not.
thread_local bool warningsShown = true;

void CatchRefusal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (checking && type == QtWarningMsg && qstrcmp(context.category, "default") == 0) {
        if (message.startsWith(QLatin1String("Could not parse stylesheet"))) {
            refused = true;
            return;
        }
        if (!warningsShown)
            return;
    }
    if (passOn)
        passOn(type, context, message);
}

} // namespace

bool IsStyleSheetText(QByteArrayView bytes) {
    return !bytes.contains('\0') && !bytes.startsWith("MZ");
}

bool QtParsesStyleSheet(const QString& sheet) {
    // Qt's warning must be raised even where the user's logging rules silence warnings.
    QLoggingCategory* warnings = QLoggingCategory::defaultCategory();
    warningsShown = warnings->isWarningEnabled();
    warnings->setEnabled(QtWarningMsg, true);
    passOn = qInstallMessageHandler(CatchRefusal);
    checking = true;
    refused = false;
    {
        QWidget probe;
        probe.setStyleSheet(sheet);
        // Polishing parses the sheet: the widget's own rules are asked for.
        probe.ensurePolished();
    }
    checking = false;
    qInstallMessageHandler(passOn);
    warnings->setEnabled(QtWarningMsg, warningsShown);
    return !refused;
}

} // namespace kit
