#include "localisation/Module_Language.h"

#include "localisation/StringTableFile.h"
#include "platform/FileNames.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "startup/ModulePUB.h"

#include <QFile>
#include <QHash>

namespace Module_Language {

namespace {

std::vector<StringEntry> Entries;
// Text id to the position of its first entry, so a lookup does not walk the table.
QHash<qint32, qsizetype> FirstPosition;
bool IdDisplay = false;

// The contents of the language file at path; empty when it is missing or cannot be read, which
// counts as missing. The exact name wins over one that differs only in case.
std::optional<QByteArray> readLanguageFile(const QString& path) {
    const QString found = platform::findFileNoCase(path);
    if (!ModulePUB::FileExists(found))
        return std::nullopt;
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

QString trimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == QLatin1Char(' '))
        ++start;
    while (end > start && text[end - 1] == QLatin1Char(' '))
        --end;
    return (start == 0 && end == text.size()) ? text : text.sliced(start, end - start);
}

} // namespace

const std::vector<StringEntry>& StringTable() {
    return Entries;
}

int StringCount() {
    return static_cast<int>(Entries.size());
}

bool ShowTextIds() {
    return IdDisplay;
}

bool IsSafeLanguageCode(const QString& code) {
    for (const QChar c : code)
        if (!c.isLetter() && !c.isDigit() && c != QLatin1Char(' '))
            return false;
    return true;
}

bool LoadLanguage(const platform::Services& services, const QString& code, int textField) {
    const QString stem =
        GetFileStem(ModulePUB::GetSetting(services, QStringLiteral("Path"), QString()));
    const QString folder = services.launcherFolder + QStringLiteral("/Language/") + stem;

    // A code that could lead out of the folder never goes into a file name.
    std::optional<QByteArray> bytes;
    if (IsSafeLanguageCode(code))
        bytes =
            readLanguageFile(folder + QLatin1Char('_') + code.toUpper() + QStringLiteral(".csv"));
    if (!bytes)
        bytes = readLanguageFile(folder + QStringLiteral("_IT.csv"));
    if (!bytes) {
        if (services.messages)
            services.messages->show(QStringLiteral("Language file not found."),
                                    platform::Messages::Icon::Critical,
                                    platform::Messages::Buttons::Ok, services.appTitle);
        if (services.endProgram)
            services.endProgram();
        return false;
    }

    ParsedStringTable table = ParseStringTable(*bytes, textField);
    Entries = std::move(table.entries);
    IdDisplay = table.showTextIds;
    FirstPosition.clear();
    FirstPosition.reserve(static_cast<qsizetype>(Entries.size()));
    // Walking backwards lets the entry nearest the start of the file win.
    for (qsizetype i = static_cast<qsizetype>(Entries.size()) - 1; i >= 0; --i)
        if (Entries[i].TextId > 0)
            FirstPosition.insert(Entries[i].TextId, i);
    return true;
}

QString GetText(qint32 id, const QString& defaultValue) {
    if (id <= 0)
        return defaultValue;
    QString result = defaultValue;
    const auto it = FirstPosition.constFind(id);
    if (it != FirstPosition.constEnd())
        result = trimBlanks(Entries[it.value()].Text);
    if (IdDisplay)
        return QString::number(id) + QLatin1Char('-') + result;
    return result;
}

QString GetFileStem(const QString& path) {
    const QString name = path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.size() > 4 ? name.first(name.size() - 4) : QString();
}

} // namespace Module_Language
