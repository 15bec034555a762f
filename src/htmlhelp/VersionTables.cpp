/*
 * Turns version records into text, looks up release names by version text, and checks versions
 * against coded minimums. The two lookups treat text differently: release names need the exact
 * spelling, while VersionReaches compares numbers, so padding zeros do not matter there. The
 * minimum tables are indexed by code, which makes the order of their rows part of what a caller's
 * code means.
 */
#include "VersionTables.h"

#include <QStringList>
#include <QVector>
#include <utility>

namespace {

using Row = std::pair<const char*, const char*>;

// Keys carry the two-digit last part that VersionText writes: "4.74.8702.00" finds "1.3", but
// "4.74.8702" would find nothing.
const Row HHFriendlyNames[] = {
    {"4.72.7290.00", "1.0"},
    {"4.72.7323.00", "1.1"},
    {"4.72.7325.00", "1.1a"},
    {"4.72.8164.00", "1.1b"},
    {"4.73.8252.00", "1.2"},
    {"4.73.8412.00", "1.21"},
    {"4.73.8474.00", "1.21a"},
    {"4.73.8561.00", "1.22"},
    {"4.74.8566.00", "1.3 Windows 2000 Beta"},
    {"4.74.8637.00", "1.3 IE 5.5 Platform Preview Beta"},
    {"4.74.8702.00", "1.3"},
};

// The last part counts: 5.00.2919.800, 5.00.2919.3800 and 5.00.2919.6307 are separate releases.
const Row IEFriendlyNames[] = {
    {"4.70.1155.0000", "3.0"},
    {"4.70.1158.0000", "3.0 OSR2"},
    {"4.70.1215.0000", "3.02"},
    {"4.70.1300.0000", "3.02"},
    {"4.71.1008.3000", "4.0 PP2"},
    {"4.71.1712.5000", "4.0"},
    {"4.72.2106.7000", "4.01"},
    {"4.72.3110.0300", "4.0 SP1"},
    {"4.72.3612.1707", "4.0 SP2"},
    {"5.00.0518.5000", "5.0 beta 1"},
    {"5.00.0910.1308", "5.0 beta 2"},
    {"5.00.2014.2130", "5.0"},
    {"5.00.2314.1000", "5.0a (Office 2000)"},
    {"5.00.2614.3500", "5.0b (Windows 98 SE)"},
    {"5.00.2717.2000", "5.0c (Icon Security Issue Update)"},
    {"5.00.2721.1400", "5.0d (ImportExport Favorites Issue Update)"},
    {"5.00.2919.800", "5.x (Windows 2000 RC1, build 5.00.2072)"},
    {"5.00.2919.3800", "5.x (Windows 2000 RC2, build 5.00.2128)"},
    {"5.00.2919.6307", "5.01"},
    {"5.50.3825.1300", "5.5 Platform Preview"},
};

// The position is the code minus FirstHHCode: 16 gives "4.72.7290" and 26, the last, "4.74.8702".
// A row inserted in the middle would shift the codes after it.
const char* const HHMinimums[] = {"4.72.7290", "4.72.7323", "4.72.7325", "4.72.8164.0",
                                  "4.73.8252", "4.73.8412", "4.73.8474", "4.73.8561",
                                  "4.74.8566", "4.74.8637", "4.74.8702"};
constexpr qint32 FirstHHCode = 16;

// Indexed in the same way from FirstIECode, so the 18 rows serve codes 256 to 273.
const char* const IEMinimums[] = {
    "4.70.1155",      "4.70.1158",     "4.70.1215",      "4.70.1300",      "4.71.1008.3",
    "4.71.1712.5",    "4.72.2106.7",   "4.72.3110.03",   "4.72.3612.1707", "5.00.0518.5",
    "5.00.0910.1308", "5.00.2014.213", "5.00.2314.1000", "5.00.2614.3500", "5.0.2717.2000",
    "5.00.2721.1400", "5.00.2919.800", "5.00.2919.3800"};
constexpr qint32 FirstIECode = 256;

template <std::size_t N> QString friendlyName(const Row (&rows)[N], const QString& version) {
    for (const Row& row : rows) {
        if (version.compare(QLatin1String(row.first), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(row.second);
    }
    return QStringLiteral("unknown");
}

template <std::size_t N>
std::optional<QString> minimum(const char* const (&rows)[N], qint32 first, qint32 code) {
    // The lower bound is tested first, so the subtraction cannot go negative or overflow; a code
    // past the last row gives no value.
    if (code < first || code - first >= qint32(N))
        return std::nullopt;
    return QString::fromLatin1(rows[code - first]);
}

// Splits "4.72.7290" into 4, 72 and 7290. One bad part rejects the whole text, so the empty text
// and "unknown" give no value.
std::optional<QVector<quint64>> versionParts(const QString& text) {
    QVector<quint64> parts;
    for (const QString& part : text.split(QLatin1Char('.'))) {
        bool ok = false;
        const quint64 number = part.toULongLong(&ok);
        // Only plain digits count: no sign, no blanks.
        if (!ok || part.isEmpty() || !part.front().isDigit())
            return std::nullopt;
        parts.append(number);
    }
    return parts;
}

} // namespace

QString VersionText(const platform::FixedFileVersion& v) {
    const auto padded = [](quint16 number, int width) {
        return QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0'));
    };
    // The widths are minimums: 4, 74, 8702, 0 gives "4.74.8702.00", and longer numbers are not
    // cut. With build 0 the build is left out and the private part is padded to four digits.
    if (v.build > 0) {
        return QString::number(v.major) + QLatin1Char('.') + padded(v.minor, 2) + QLatin1Char('.') +
               padded(v.build, 2) + QLatin1Char('.') + padded(v.privatePart, 2);
    }
    return QString::number(v.major) + QLatin1Char('.') + padded(v.minor, 2) + QLatin1Char('.') +
           padded(v.privatePart, 4);
}

QString HHFriendlyNameOf(const QString& version) {
    return friendlyName(HHFriendlyNames, version);
}

QString IEFriendlyNameOf(const QString& version) {
    return friendlyName(IEFriendlyNames, version);
}

std::optional<QString> HHMinimumVersion(qint32 code) {
    return minimum(HHMinimums, FirstHHCode, code);
}

std::optional<QString> IEMinimumVersion(qint32 code) {
    return minimum(IEMinimums, FirstIECode, code);
}

// The first differing part decides. "4.72.8164.00" reaches "4.72.8164.0" because both last parts
// are 0, and a minimum with three parts is met by any fourth part. A text that is no version makes
// the answer false on either side.
bool VersionReaches(const QString& version, const QString& minimumVersion) {
    const auto have = versionParts(version);
    const auto need = versionParts(minimumVersion);
    if (!have || !need)
        return false;
    const qsizetype count = std::max(have->size(), need->size());
    for (qsizetype i = 0; i < count; ++i) {
        const quint64 a = i < have->size() ? have->at(i) : 0;
        const quint64 b = i < need->size() ? need->at(i) : 0;
        if (a != b)
            return a > b;
    }
    return true;
}
