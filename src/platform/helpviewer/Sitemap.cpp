#include "Sitemap.h"

#include "HtmlEntities.h"
#include "platform/CodePages.h"

#include <QRegularExpression>
#include <utility>

namespace platform {

namespace {

// Deeper nesting than this is flattened: no help file needs it and the stack stays bounded.
constexpr qsizetype MaxDepth = 32;

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// One tag of the text: its lower-case name, whether it closes, and its attributes with their
// names in lower case and their values decoded.
struct Tag {
    QString name;
    bool closing = false;
    QList<QPair<QString, QString>> attributes;

    QString attribute(QLatin1StringView wanted) const {
        for (const auto& [key, value] : attributes) {
            if (key == wanted)
                return value;
        }
        return QString();
    }
};

// Reads the tag that starts at text[at] == '<' and moves at past it. Comments, declarations and
// a '<' that starts no tag give a tag without a name.
Tag readTag(const QString& text, qsizetype& at, int codePage) {
    const qsizetype size = text.size();
    Tag tag;
    if (QStringView(text).sliced(at).startsWith(QLatin1String("<!--"))) {
        const qsizetype end = text.indexOf(QLatin1String("-->"), at + 4);
        at = end < 0 ? size : end + 3;
        return tag;
    }
    const qsizetype start = ++at;
    const auto skipBlanks = [&] {
        while (at < size && text[at].isSpace())
            ++at;
    };
    if (at < size && text[at] == QLatin1Char('/')) {
        tag.closing = true;
        ++at;
    }
    // As in a browser, a tag's name follows its '<' or '</' at once and starts with a letter.
    if (at < size && text[at].isLetter()) {
        const qsizetype nameStart = at;
        while (at < size && isNameChar(text[at]))
            ++at;
        tag.name = text.mid(nameStart, at - nameStart).toLower();
    } else if (start >= size ||
               (text[start] != QLatin1Char('!') && text[start] != QLatin1Char('?'))) {
        at = start; // a '<' in the text
        return tag;
    }
    while (at < size && text[at] != QLatin1Char('>')) {
        if (!isNameChar(text[at])) {
            ++at;
            continue;
        }
        const qsizetype keyStart = at;
        while (at < size && isNameChar(text[at]))
            ++at;
        const QString key = text.mid(keyStart, at - keyStart).toLower();
        skipBlanks();
        QString value;
        if (at < size && text[at] == QLatin1Char('=')) {
            ++at;
            skipBlanks();
            if (at < size && (text[at] == QLatin1Char('"') || text[at] == QLatin1Char('\''))) {
                const QChar quote = text[at];
                const qsizetype end = text.indexOf(quote, at + 1);
                const qsizetype stop = end < 0 ? size : end;
                value = text.mid(at + 1, stop - at - 1);
                at = end < 0 ? size : end + 1;
            } else {
                const qsizetype valueStart = at;
                while (at < size && !text[at].isSpace() && text[at] != QLatin1Char('>'))
                    ++at;
                value = text.mid(valueStart, at - valueStart);
            }
        }
        tag.attributes.append({key, decodeEntities(value, codePage)});
    }
    if (at < size)
        ++at; // the '>'
    return tag;
}

bool isParam(const QString& name, QLatin1StringView wanted) {
    return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

// The entry an object's parameters describe. A "Keyword" is the keyword; without one the first
// "Name" is the entry's name; every other "Name" is the title of the topic whose "Local"
// follows it. A "See Also" entry names a keyword instead of topics: its "Local" leads nowhere.
SitemapEntry sitemapEntry(const QList<QPair<QString, QString>>& params) {
    SitemapEntry entry;
    bool keyword = false;
    for (const auto& [name, value] : params) {
        if (isParam(name, QLatin1String("Keyword")) && !keyword) {
            entry.name = value;
            keyword = true;
        }
    }
    bool named = keyword;
    std::optional<QString> title;
    for (const auto& [name, value] : params) {
        if (isParam(name, QLatin1String("Name"))) {
            if (named)
                title = value;
            else
                entry.name = value;
            named = true;
        } else if (isParam(name, QLatin1String("Local"))) {
            if (!value.isEmpty()) {
                entry.locals.append(value);
                entry.titles.append(title.value_or(QString()));
            }
            title.reset();
        } else if (isParam(name, QLatin1String("See Also")) && entry.seeAlso.isEmpty()) {
            entry.seeAlso = value;
        }
    }
    if (!entry.seeAlso.isEmpty()) {
        entry.locals.clear();
        entry.titles.clear();
    }
    return entry;
}

} // namespace

void SitemapTree::add(int depth, SitemapEntry entry) {
    while (!m_path.isEmpty() && (m_path.last().depth >= depth || m_path.size() >= MaxDepth))
        m_path.removeLast();
    QList<SitemapEntry>& siblings = m_path.isEmpty() ? m_top : *m_path.last().children;
    siblings.append(std::move(entry));
    m_path.append({depth, &siblings.last().children});
}

QList<SitemapEntry> SitemapTree::take() {
    m_path.clear();
    return std::exchange(m_top, {});
}

QString decodeEntities(const QString& text, int codePage) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression reference(
        QStringLiteral("&(#[xX][0-9a-fA-F]+|#[0-9]+|[a-zA-Z][a-zA-Z0-9]*);"));
    QString out;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).sliced(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        std::optional<char32_t> code;
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex =
                name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'));
            bool ok = false;
            const uint number = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok)
                code = number;
        } else {
            code = namedCharacter(name);
        }
        if (!code || *code == 0 || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) {
            out += m.captured(0);
            continue;
        }
        // The Windows help tools write a byte of a code-page text as the reference of the
        // Latin-1 character with that number.
        if (codePage != 0 && *code >= 0x80 && *code <= 0xFF) {
            const char byte = char(*code);
            const QString inCodePage = decodeCodePage(QByteArrayView(&byte, 1), codePage);
            // A byte the code page leaves undefined, or the lead byte of a two-byte character,
            // decodes to a replacement, to the substitute control (0x1A) or to a private-use
            // character: the reference is then the Latin-1 character (&nbsp; in Japanese).
            const char16_t decoded = inCodePage.size() == 1 ? inCodePage[0].unicode() : 0;
            if (decoded != 0 && decoded != QChar::ReplacementCharacter && decoded != 0x1A &&
                !(decoded >= 0xE000 && decoded <= 0xF8FF)) {
                out += inCodePage;
                continue;
            }
        }
        const char32_t character = *code;
        out += QString::fromUcs4(&character, 1);
    }
    out += QStringView(text).sliced(from);
    return out;
}

QList<SitemapEntry> parseSitemap(const QString& html, int codePage) {
    // An entry's depth is the number of lists open where its object starts, as browsers nest
    // such lists.
    SitemapTree tree;
    int lists = 0;
    int objectDepth = 0;
    bool inObject = false;
    bool sitemapObject = false;
    QList<QPair<QString, QString>> params;

    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0;
         at = html.indexOf(QLatin1Char('<'), at)) {
        const Tag tag = readTag(html, at, codePage);
        if (tag.name == QLatin1String("ul")) {
            if (!tag.closing)
                ++lists;
            else if (lists > 0)
                --lists;
        } else if (tag.name == QLatin1String("object")) {
            if (!tag.closing) {
                inObject = true;
                objectDepth = lists;
                sitemapObject =
                    tag.attribute(QLatin1String("type"))
                        .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                params.clear();
            } else if (inObject) {
                inObject = false;
                SitemapEntry entry = sitemapEntry(params);
                if (sitemapObject && !entry.name.isEmpty())
                    tree.add(objectDepth, std::move(entry));
            }
        } else if (tag.name == QLatin1String("param") && inObject) {
            params.append(
                {tag.attribute(QLatin1String("name")), tag.attribute(QLatin1String("value"))});
        }
    }
    return tree.take();
}

} // namespace platform
