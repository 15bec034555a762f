#pragma once

#include <QString>
#include <vector>

namespace platform {
struct Services;
}

// The string table of the current language and its lookup.
namespace Module_Language {

struct StringEntry {
    qint32 TextId = 0;
    QString Text;
};

const std::vector<StringEntry>& StringTable();
int StringCount();
// Id-display mode: texts looked up by a positive id come back with the id and "-" in front.
bool ShowTextIds();

// Reads the language's table (falling back to "_IT"); when neither file exists it shows
// "Language file not found." and ends the program through services.endProgram.
bool LoadLanguage(const platform::Services& services, const QString& code, int textField = 3);
QString GetText(qint32 id, const QString& defaultValue = QString());
QString GetFileStem(const QString& path);

} // namespace Module_Language
