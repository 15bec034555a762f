/*
 * Loads a style sheet with "@Name" colours plus an ini file that overrides some of them, and turns
 * both into a sheet Qt can use. load() reads and checks the library first, then collects the ini
 * colours. Later, colours() lays those over a theme and styleSheet() writes a set of colours into
 * the kept text, so one loaded library serves different themes without reading its files again.
 */
#include "StyleLibrary.h"

#include "StyleSheetCheck.h"
#include "core/FileNames.h"
#include "platform/TextDecoding.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <utility>

namespace kit {

namespace {

// Style files are small; anything larger is no style of ours.
constexpr qint64 MaxStyleBytes = 256 * 1024;

using Member = QColor ThemeColours::*;
// Serves both the ini lines and the "@Name" marks. A new field of ThemeColours stays unreachable
// from either until it is listed here.
const std::array<std::pair<const char*, Member>, 11> colourNames{{
    {"Window", &ThemeColours::window},
    {"Ribbon", &ThemeColours::ribbon},
    {"TabRow", &ThemeColours::tabRow},
    {"Accent", &ThemeColours::accent},
    {"Text", &ThemeColours::text},
    {"GroupCaption", &ThemeColours::groupCaption},
    {"Hover", &ThemeColours::hover},
    {"Checked", &ThemeColours::checked},
    {"Separator", &ThemeColours::separator},
    {"StatusBar", &ThemeColours::statusBar},
    {"StatusText", &ThemeColours::statusText},
}};

// The colour of that name, matched without regard to case; none for any other name.
std::optional<Member> ColourNamed(QStringView name) {
    for (const auto& [colourName, member] : colourNames)
        if (name.compare(QLatin1String(colourName), Qt::CaseInsensitive) == 0)
            return member;
    return std::nullopt;
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// No value means that the file could not be opened; an empty file gives empty bytes.
std::optional<QByteArray> ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only what the file holds is read: a buffer of the whole limit would be mapped and unmapped.
    return file.read(std::min(file.size(), MaxStyleBytes));
}

} // namespace

std::optional<QString> ReadStyleSheet(const QByteArray& bytes) {
    if (!IsStyleSheetText(bytes))
        return std::nullopt;
    QString sheet = platform::decodeText(bytes);
    // Every colour name becomes a "#rrggbb" alike, whatever its colour: any colours tell.
    if (!QtParsesStyleSheet(ExpandColourNames(sheet, ThemeColours())))
        return std::nullopt;
    // The names stay unexpanded here, as the real colours are known only when styleSheet() is
    // called.
    return sheet;
}

std::optional<StyleLibrary> StyleLibrary::load(const QString& libraryPath, const QString& iniName) {
    const std::optional<QByteArray> bytes = ReadBytes(core::findFileNoCase(libraryPath));
    if (!bytes)
        return std::nullopt;
    const std::optional<QString> sheet = ReadStyleSheet(*bytes);
    if (!sheet)
        return std::nullopt;
    StyleLibrary style;
    style.library = libraryPath;
    style.ini = iniName;
    style.sheet = *sheet;
    const QString iniPath = QFileInfo(libraryPath).absolutePath() + QLatin1Char('/') + iniName;
    if (const std::optional<QByteArray> ini = ReadBytes(core::findFileNoCase(iniPath))) {
        const QString text = platform::decodeText(*ini);
        for (QStringView line : platform::splitLines(text)) {
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            // Skips lines without "=" (-1) and lines with nothing before it (0).
            if (equals <= 0)
                continue;
            // "accent = #3B6EA5" has its "=" at 7; both sides are trimmed, which leaves "accent"
            // and a valid colour. An unknown name or unreadable colour drops just that line.
            const QColor colour = QColor::fromString(line.mid(equals + 1).trimmed());
            const std::optional<Member> member = ColourNamed(line.left(equals).trimmed());
            if (colour.isValid() && member)
                style.setOverride(*member, colour);
        }
    }
    return style;
}

void StyleLibrary::setOverride(QColor ThemeColours::*member, const QColor& colour) {
    const auto same = std::find_if(overrides.begin(), overrides.end(),
                                   [&](const auto& given) { return given.first == member; });
    if (same != overrides.end())
        same->second = colour;
    else
        overrides.append({member, colour});
}

ThemeColours StyleLibrary::colours(const ThemeColours& theme) const {
    ThemeColours result = theme;
    for (const auto& [member, colour] : overrides)
        result.*member = colour;
    return result;
}

QString ExpandColourNames(QStringView sheet, const ThemeColours& colours) {
    QString result;
    result.reserve(sheet.size());
    qsizetype last = 0;
    // With "a{color:@Text;}" the "@" is at 8 and end stops at 13: the text before 8 is copied, the
    // colour follows, and last becomes 13. An unknown name leaves last alone, so its text is
    // copied later unchanged.
    for (qsizetype at = sheet.indexOf(u'@'); at >= 0; at = sheet.indexOf(u'@', at + 1)) {
        qsizetype end = at + 1;
        while (end < sheet.size() && isAsciiLetter(sheet[end]))
            ++end;
        if (const std::optional<Member> member = ColourNamed(sheet.mid(at + 1, end - at - 1))) {
            result += sheet.mid(last, at - last);
            result += (colours.**member).name();
            last = end;
        }
        // Makes the next search start at end, which is past the "@" even when no letter follows
        // it.
        at = end - 1;
    }
    // Copies the rest, which is the whole sheet when nothing was replaced.
    result += sheet.mid(last);
    return result;
}

QString StyleLibrary::styleSheet(const ThemeColours& colours) const {
    return ExpandColourNames(sheet, colours);
}

} // namespace kit
