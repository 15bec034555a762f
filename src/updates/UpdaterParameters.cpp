/*
 * Checks the fields of the updater's single parameter and joins them. A separator inside a field
 * is not escaped, so a field that holds one refuses the whole string instead of shifting the
 * fields after it.
 */
#include "updates/UpdaterParameters.h"

#include "platform/WebAddress.h"

namespace {

const QChar Separator = QLatin1Char('|');

bool holdsBreakingCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c == Separator || c.isSpace() || c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

} // namespace

bool IsAcceptablePackageAddress(const QString& address) {
    return !holdsBreakingCharacter(address) && platform::isWebAddress(address);
}

QString MirrorCandidate(const QString& address) {
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    QString tail = address.mid(slash + 1);
    tail.replace(QLatin1String("exe"), QLatin1String("zip"), Qt::CaseSensitive);
    if (slash < 0)
        return tail;
    return address.left(slash) + QLatin1String("/upd/") + tail;
}

QString LanguageFlag(const QString& language) {
    return language == QLatin1String("IT") ? QStringLiteral("1") : QStringLiteral("2");
}

std::optional<QString> UpdaterParameterString(const QString& launcherPath,
                                              const QString& packageAddress,
                                              const QString& languageFlag) {
    // White space is refused in the address alone: a launcher path with blanks passes, one with a
    // "|" does not.
    if (!IsAcceptablePackageAddress(packageAddress) || launcherPath.contains(Separator) ||
        languageFlag.contains(Separator))
        return std::nullopt;
    return launcherPath + Separator + packageAddress + Separator + languageFlag;
}
