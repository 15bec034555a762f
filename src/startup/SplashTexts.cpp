/*
 * Builds the splash's two text lines from the values passed in, without reading a window, a
 * setting or the run's state.
 */
#include "SplashTexts.h"

namespace SplashTexts {

QString TitleLine(const QString& appTitle, int major) {
    QString title = appTitle.trimmed();
    // The cut drops the star and all that follows: "Bench* Pro" with major 3 gives "Bench 3".
    const qsizetype star = title.indexOf(QLatin1Char('*'));
    if (star >= 0)
        title.truncate(star);
    return title + QLatin1Char(' ') + QString::number(major);
}

QString IdentificationLine(const QString& productCode, int major, int minor, int build,
                           int revision) {
    if (productCode.isEmpty())
        return QString();
    const QLatin1Char dot('.');
    return QStringLiteral("ID:") + productCode + QStringLiteral(" - V:") + QString::number(major) +
           dot + QString::number(minor) + dot + QString::number(build) + dot +
           QString::number(revision);
}

} // namespace SplashTexts
