#include "localisation/StringTableFile.h"

#include "core/ModulePUB.h"
#include "platform/TextDecoding.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Module_Language {

namespace {

// Field index of line (fields split at every ";"); empty when the line has fewer fields.
std::optional<QStringView> fieldAt(QStringView line, int index) {
    if (index < 0)
        return std::nullopt;
    qsizetype start = 0;
    for (int i = 0; i < index; ++i) {
        const qsizetype semicolon = line.indexOf(QLatin1Char(';'), start);
        if (semicolon < 0)
            return std::nullopt;
        start = semicolon + 1;
    }
    const qsizetype end = line.indexOf(QLatin1Char(';'), start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

// The text id that field 0 of a line stands for: the number it reads as whole (blanks around it
// apart, "." as separator whatever the locale), rounded half to even. Empty when the field is no
// number; 0 when the number lies outside the 32-bit range.
std::optional<qint32> ParseTextId(QStringView field) {
    static const QLocale c = [] {
        QLocale locale = QLocale::c();
        locale.setNumberOptions(QLocale::RejectGroupSeparator);
        return locale;
    }();
    bool ok = false;
    const double value = c.toDouble(field.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(rounded);
}

} // namespace

ParsedStringTable ParseStringTable(const QByteArray& bytes, int textField, int codePage) {
    ParsedStringTable table;
    const QString text = platform::decodeText(bytes, codePage);
    const std::vector<QStringView> lines = platform::splitLines(text);
    table.entries.reserve(lines.size());
    for (std::size_t number = 0; number < lines.size(); ++number) {
        const QStringView line = lines[number];
        const qsizetype firstSemicolon = line.indexOf(QLatin1Char(';'));
        if (firstSemicolon < 0)
            continue;
        StringEntry& entry = table.entries.emplace_back();
        const std::optional<qint32> id = ParseTextId(line.first(firstSemicolon));
        if (!id)
            continue;
        entry.TextId = *id;
        if (const auto value = fieldAt(line, textField))
            entry.Text = value->toString();
        if (number == 0)
            table.showTextIds = ModulePUB::LeadingNumber(
                                    fieldAt(line, 1).value_or(QStringView()).toString()) == 100;
    }
    return table;
}

} // namespace Module_Language
