/*
 * Turns settings text into sections of key and value pairs and back. parse splits UTF-8 bytes into
 * lines and rebuilds names and values through unescaped; serialize writes them through escaped, so
 * these two must stay the inverse of each other. Lookups and changes work on the same ordered
 * section list, searched from the front. One malformed line makes parse give up the whole document
 * instead of returning part of it.
 */
#include "platform/IniDocument.h"

#include "platform/TextDecoding.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>

namespace platform {

namespace {

// Left as they are, these would change how parse reads a line: key a=b with value c would come
// back as key a with value b=c.
bool isNameSpecial(QChar c) {
    return c == QLatin1Char('=') || c == QLatin1Char('[') || c == QLatin1Char(']') ||
           c == QLatin1Char(';') || c == QLatin1Char('#');
}

// Backslashes and control characters are escaped everywhere; names also escape the characters
// that give a line its meaning and blanks at their ends, which reading trims.
QString escaped(const QString& text, bool isName) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A blank inside a name stays, so only the last one in "a b " becomes \x20. Values keep
        // their edge blanks unescaped because parse does not trim them.
        const bool edgeBlank = isName && c == QLatin1Char(' ') && (i == 0 || i == text.size() - 1);
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || edgeBlank ||
                 (isName && isNameSpecial(c)))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Only blanks and tabs around a line or a name are layout: the writer escapes every other
// character that must survive at a name's ends.
QStringView trimBlanks(QStringView text) {
    auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
}

// Reverses escaped: the character after a backslash selects the meaning, so \x3d gives an equals
// sign. A backslash at the end, an unknown letter or fewer than two hex digits after x gives no
// value.
std::optional<QString> unescaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        const QChar kind = text[i];
        if (kind == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else if (kind == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (kind == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (kind == QLatin1Char('x') && i + 2 < text.size() && isHexDigit(text[i + 1]) &&
                 isHexDigit(text[i + 2])) {
            out += QChar(char16_t(text.sliced(i + 1, 2).toUInt(nullptr, 16)));
            // i stands on the x; this leaves it on the second digit, and the loop's increment
            // moves past it.
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

} // namespace

std::optional<IniDocument> IniDocument::parse(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion runs as the result is stored in the QString, so hasError must be asked after
    // this line.
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    IniDocument document;
    // The names seen so far, case-folded, so that a file of many keys reads in linear time.
    QHash<QString, std::size_t> sectionAt;
    // Runs parallel to document.sections: keysIn[n] holds the folded keys of section n, so both
    // must grow together.
    std::vector<QSet<QString>> keysIn;
    std::size_t current = 0;
    for (const QStringView rawLine : splitLines(text)) {
        const QStringView line = trimBlanks(rawLine);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (!line.endsWith(QLatin1Char(']')))
                return std::nullopt;
            const auto name = unescaped(trimBlanks(line.sliced(1, line.size() - 2)));
            if (!name)
                return std::nullopt;
            const QString folded = name->toCaseFolded();
            auto found = sectionAt.constFind(folded);
            // A header met again, in whatever case, continues the section already there: after
            // [A], [B], [a] there are two sections and current is 0.
            if (found == sectionAt.constEnd()) {
                found = sectionAt.insert(folded, document.sections.size());
                document.sections.push_back(Section{*name, {}});
                keysIn.emplace_back();
            }
            current = *found;
            continue;
        }
        // Works on the untrimmed line so that blanks at the end of a value survive. The first
        // equals sign divides it: a=b=c gives key a with value b=c.
        const qsizetype equals = rawLine.indexOf(QLatin1Char('='));
        if (equals < 0 || document.sections.empty())
            return std::nullopt;
        const auto key = unescaped(trimBlanks(rawLine.first(equals)));
        const auto value = unescaped(rawLine.sliced(equals + 1));
        if (!key || !value)
            return std::nullopt;
        const QString folded = key->toCaseFolded();
        // The first value of a repeated key wins; a later one is dropped, though its escapes must
        // still be valid.
        if (keysIn[current].contains(folded))
            continue;
        keysIn[current].insert(folded);
        document.sections[current].entries.emplace_back(*key, *value);
    }
    return document;
}

QByteArray IniDocument::serialize() const {
    QString text;
    for (const Section& section : sections) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + escaped(section.name, true) + QStringLiteral("]\n");
        for (const auto& [key, value] : section.entries)
            text +=
                escaped(key, true) + QLatin1Char('=') + escaped(value, false) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const {
    const Section* found = findSection(section);
    if (!found)
        return std::nullopt;
    for (const auto& entry : found->entries)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            return entry.second;
    return std::nullopt;
}

// Replaces a value in place, so the key keeps its position and spelling; a new key or section goes
// to the end.
void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
    Section* found = findSection(section);
    if (!found)
        found = &sections.emplace_back(Section{section, {}});
    for (auto& entry : found->entries) {
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
            entry.second = value;
            return;
        }
    }
    found->entries.emplace_back(key, value);
}

// The pointer leads into the vector, so adding a section can invalidate it.
IniDocument::Section* IniDocument::findSection(const QString& name) {
    for (Section& section : sections)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    return nullptr;
}

const IniDocument::Section* IniDocument::findSection(const QString& name) const {
    for (const Section& section : sections)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    return nullptr;
}

} // namespace platform
