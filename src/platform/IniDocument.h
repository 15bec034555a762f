#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// The sections and keys of one settings file, in the order they were first written. Names are
// compared without regard to case and keep the spelling of their first write. Values are kept
// exactly, white space and line breaks included (escaped in the file).
class IniDocument {
public:
    // Empty when bytes are not a settings file this class wrote (or one written the same way).
    static std::optional<IniDocument> parse(const QByteArray& bytes);
    QByteArray serialize() const;

    // Empty when the key was never written.
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> entries;
    };
    Section* findSection(const QString& name);
    const Section* findSection(const QString& name) const;

    std::vector<Section> sections;
};

} // namespace platform
