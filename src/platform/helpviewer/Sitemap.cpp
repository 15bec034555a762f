#include "Sitemap.h"

#include <QRegularExpression>

namespace platform {

namespace {

// Deeper nesting than this is flattened: no help file needs it and the stack stays bounded.
constexpr int MaxDepth = 32;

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
Tag readTag(const QString& text, qsizetype& at) {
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
        tag.attributes.append({key, decodeEntities(value)});
    }
    if (at < size)
        ++at; // the '>'
    return tag;
}

} // namespace

QString decodeEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const QRegularExpression reference(
        QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString out;
    qsizetype from = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        char32_t code = 0;
        bool ok = true;
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
            code = name.mid(2).toUInt(&ok, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt(&ok, 10);
        else if (name == QLatin1String("amp"))
            code = '&';
        else if (name == QLatin1String("lt"))
            code = '<';
        else if (name == QLatin1String("gt"))
            code = '>';
        else if (name == QLatin1String("quot"))
            code = '"';
        else if (name == QLatin1String("apos"))
            code = '\'';
        else if (name == QLatin1String("nbsp"))
            code = 0xA0;
        else
            ok = false;
        if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
            out += QString::fromUcs4(&code, 1);
        else
            out += m.captured(0);
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

QList<SitemapEntry> parseSitemap(const QString& html) {
    QList<SitemapEntry> top;
    // One level for every list open now, outermost first. A list opened where no entry stands
    // before it (the outermost one, or one nested too deep) adds its entries to the level it is
    // in; it counts as a repeat of that level, so that its closing tag leaves the level open.
    struct Level {
        QList<SitemapEntry>* entries;
        int repeats;
    };
    QList<Level> levels{{&top, 0}};
    bool inObject = false;
    bool sitemapObject = false;
    SitemapEntry current;

    for (qsizetype at = html.indexOf(QLatin1Char('<')); at >= 0;
         at = html.indexOf(QLatin1Char('<'), at)) {
        const Tag tag = readTag(html, at);
        if (tag.name == QLatin1String("ul")) {
            Level& level = levels.last();
            if (tag.closing) {
                if (level.repeats > 0)
                    --level.repeats;
                else if (levels.size() > 1)
                    levels.removeLast();
            } else if (levels.size() < MaxDepth && !level.entries->isEmpty()) {
                levels.append({&level.entries->last().children, 0});
            } else {
                ++level.repeats;
            }
        } else if (tag.name == QLatin1String("object")) {
            if (!tag.closing) {
                inObject = true;
                sitemapObject =
                    tag.attribute(QLatin1String("type"))
                        .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                current = SitemapEntry();
            } else if (inObject) {
                inObject = false;
                if (sitemapObject && !current.name.isEmpty())
                    levels.last().entries->append(current);
            }
        } else if (tag.name == QLatin1String("param") && inObject) {
            const QString name = tag.attribute(QLatin1String("name"));
            const QString value = tag.attribute(QLatin1String("value"));
            if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 &&
                current.name.isEmpty())
                current.name = value;
            else if (name.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 &&
                     !value.isEmpty())
                current.locals.append(value);
        }
    }
    return top;
}

} // namespace platform
