#include "localisation/Module_Language.h"

#include "core/CollectionFiles.h"
#include "core/LanguageCode.h"
#include "core/ModulePUB.h"
#include "localisation/StringTableFile.h"
#include "localisation/TextIndex.h"
#include "platform/LocalFileReader.h"
#include "platform/Messages.h"
#include "platform/Services.h"

#include <optional>

namespace Module_Language {

namespace {

std::vector<StringEntry> Entries;
// The lookup walks no table and trims nothing: the index holds each id's trimmed first text.
TextIndex Index;
bool IdDisplay = false;

// The contents of the language file at path; empty when it is missing or cannot be read, which
// counts as missing.
std::optional<QByteArray> readLanguageFile(const platform::Services& services,
                                           const QString& path) {
    if (!ModulePUB::FileExists(path))
        return std::nullopt;
    if (services.fileReader)
        return services.fileReader->readAll(path);
    return platform::LocalFileReader().readAll(path);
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

bool LoadLanguage(const platform::Services& services, const QString& code, int textField) {
    const QString stem =
        GetFileStem(ModulePUB::GetSetting(services, QStringLiteral("Path"), QString()));

    // A code that could lead out of the folder never goes into a file name.
    std::optional<QByteArray> bytes;
    QString fileCode = code.toUpper();
    if (core::IsSafeLanguageCode(code))
        bytes = readLanguageFile(
            services, CollectionFiles::StringTableFile(services.launcherFolder, stem, fileCode));
    if (!bytes) {
        fileCode = QStringLiteral("IT");
        bytes = readLanguageFile(
            services, CollectionFiles::StringTableFile(services.launcherFolder, stem, fileCode));
    }
    if (!bytes) {
        if (services.messages)
            services.messages->show(QStringLiteral("Language file not found."),
                                    platform::Messages::Icon::Critical,
                                    platform::Messages::Buttons::Ok, services.appTitle);
        if (services.endProgram)
            services.endProgram();
        return false;
    }

    // A table saved on Windows holds its 8-bit texts in the code page of its own language: that
    // of the file read, Italian when the language fell back.
    ParsedStringTable table =
        ParseStringTable(*bytes, textField, platform::codePageOfLanguageCode(fileCode));
    Entries = std::move(table.entries);
    IdDisplay = table.showTextIds;
    Index.build(Entries);
    return true;
}

QString GetText(qint32 id, const QString& defaultValue) {
    if (id <= 0)
        return defaultValue;
    const QString* found = Index.find(id);
    const QString& result = found ? *found : defaultValue;
    if (IdDisplay)
        return QString::number(id) + QLatin1Char('-') + result;
    return result;
}

QString GetFileStem(const QString& path) {
    const QString name = path.sliced(path.lastIndexOf(QLatin1Char('/')) + 1);
    return name.size() > 4 ? name.first(name.size() - 4) : QString();
}

} // namespace Module_Language
