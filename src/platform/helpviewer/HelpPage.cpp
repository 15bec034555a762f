/*
 * Scans a page's bytes for tags without building a document, which also works before the encoding
 * is known. Both public functions go from one '<' to the next, hand the tags that matter to
 * readAttributes and continue where it stopped. One returns the first character set it finds; the
 * other copies the page in pieces and puts a rewritten tag in place of each link that needs the
 * type.
 */
#include "HelpPage.h"

#include <QList>

namespace platform {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':';
}

// One parsed attribute. The value has no quotes, and it is empty for an attribute without '=' as
// well as for one with an empty text.
struct Attribute {
    QByteArray name; // lower case
    QByteArray value;
    QByteArray written; // as it stands in the tag, quotes included
};

// The attributes of the tag whose name ends at html[at]; at moves past the tag's '>' (or to the
// end of the text when the tag is not closed).
QList<Attribute> readAttributes(const QByteArray& html, qsizetype& at) {
    QList<Attribute> attributes;
    const qsizetype size = html.size();
    while (at < size && html[at] != '>') {
        // Blanks, slashes and stray quotes between attributes are passed over a byte at a time.
        if (!isNameChar(html[at])) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        while (at < size && isNameChar(html[at]))
            ++at;
        Attribute attribute;
        attribute.name = html.mid(start, at - start).toLower();
        // Looks ahead for '=' while at stays behind the name: in "disabled href=x" the first
        // attribute is written as "disabled", without the blank after it.
        qsizetype end = at;
        while (end < size && isBlank(html[end]))
            ++end;
        if (end < size && html[end] == '=') {
            ++end;
            while (end < size && isBlank(html[end]))
                ++end;
            if (end < size && (html[end] == '"' || html[end] == '\'')) {
                // The closing quote is searched for past any '>', so title="a > b" does not end
                // the tag. Without a closing quote the value runs to the end of the text.
                const qsizetype close = html.indexOf(html[end], end + 1);
                const qsizetype stop = close < 0 ? size : close;
                // In content="ab" the opening quote is at 8 and the closing one at 11, so the
                // value is the 2 bytes from 9.
                attribute.value = html.mid(end + 1, stop - end - 1);
                at = close < 0 ? size : close + 1;
            } else {
                const qsizetype valueStart = end;
                while (end < size && !isBlank(html[end]) && html[end] != '>')
                    ++end;
                attribute.value = html.mid(valueStart, end - valueStart);
                at = end;
            }
        }
        attribute.written = html.mid(start, at - start);
        attributes.append(attribute);
    }
    if (at < size)
        ++at;
    return attributes;
}

// The first of several attributes with one name wins. The pointer leads into the list and is good
// as long as the list is kept unchanged.
const Attribute* find(const QList<Attribute>& attributes, const char* name) {
    for (const Attribute& a : attributes) {
        if (a.name == name)
            return &a;
    }
    return nullptr;
}

// Whether a browser applies the link as the page's style sheet.
bool isStyleSheetLink(const QList<Attribute>& attributes) {
    const Attribute* rel = find(attributes, "rel");
    if (!rel)
        return false;
    // Simplifying first turns line breaks and runs of blanks into single spaces, so that the split
    // yields whole words.
    const QList<QByteArray> kinds = rel->value.toLower().simplified().split(' ');
    if (!kinds.contains("stylesheet") || kinds.contains("alternate"))
        return false;
    const Attribute* type = find(attributes, "type");
    if (!type)
        return true;
    // Parameters do not count: "text/css; charset=utf-8" is taken as "text/css".
    const QByteArray mime = type->value.toLower().split(';').first().trimmed();
    return mime.isEmpty() || mime == "text/css";
}

// Whether the tag that starts at html[at] == '<' has the name, in any case.
bool isTag(const QByteArray& html, qsizetype at, const char* name, qsizetype length) {
    // The byte after the name must exist and end it, so "<body>" matches "body" and "<bodyx>" does
    // not.
    const qsizetype end = at + 1 + length;
    return end < html.size() && qstrnicmp(html.constData() + at + 1, name, length) == 0 &&
           (isBlank(html[end]) || html[end] == '/' || html[end] == '>');
}

// The charset of a Content-Type value: "text/html; charset=windows-1251".
QByteArray charsetOfContentType(const QByteArray& content) {
    const QByteArray lower = content.toLower();
    const qsizetype at = lower.indexOf("charset");
    if (at < 0)
        return QByteArray();
    qsizetype from = at + 7;
    while (from < lower.size() && isBlank(lower[from]))
        ++from;
    if (from >= lower.size() || lower[from] != '=')
        return QByteArray();
    ++from;
    while (from < lower.size() &&
           (isBlank(lower[from]) || lower[from] == '"' || lower[from] == '\''))
        ++from;
    qsizetype end = from;
    while (end < lower.size() && !isBlank(lower[end]) && lower[end] != ';' && lower[end] != '"' &&
           lower[end] != '\'')
        ++end;
    return lower.mid(from, end - from);
}

} // namespace

QByteArray declaredCharset(const QByteArray& html) {
    for (qsizetype at = html.indexOf('<'); at >= 0; at = html.indexOf('<', at)) {
        // A tag inside a comment declares nothing. A comment that is not closed ends the search.
        if (QByteArrayView(html).sliced(at).startsWith("<!--")) {
            const qsizetype end = html.indexOf("-->", at + 4);
            if (end < 0)
                break;
            at = end + 3;
            continue;
        }
        if (isTag(html, at, "body", 4))
            break;
        if (!isTag(html, at, "meta", 4)) {
            ++at;
            continue;
        }
        // Steps over '<' and the four letters of the name; readAttributes then moves at past the
        // tag, where the loop goes on.
        at += 5;
        const QList<Attribute> attributes = readAttributes(html, at);
        if (const Attribute* charset = find(attributes, "charset"))
            return charset->value.trimmed().toLower();
        const Attribute* equiv = find(attributes, "http-equiv");
        const Attribute* content = find(attributes, "content");
        if (equiv && content && equiv->value.trimmed().toLower() == "content-type") {
            const QByteArray charset = charsetOfContentType(content->value);
            // A Content-Type without a character set does not end the search; a later meta tag may
            // still name one.
            if (!charset.isEmpty())
                return charset;
        }
    }
    return QByteArray();
}

QByteArray withTypedStyleSheetLinks(const QByteArray& html) {
    QByteArray out;
    qsizetype copied = 0;
    for (qsizetype at = html.indexOf('<'); at >= 0; at = html.indexOf('<', at)) {
        const qsizetype start = at;
        // Six bytes are the least that can match: '<', the four letters and the byte that ends the
        // name.
        if (html.size() - at < 6 || qstrnicmp(html.constData() + at + 1, "link", 4) != 0 ||
            !(isBlank(html[at + 5]) || html[at + 5] == '/' || html[at + 5] == '>')) {
            ++at;
            continue;
        }
        at += 5;
        const QList<Attribute> attributes = readAttributes(html, at);
        const Attribute* type = find(attributes, "type");
        // A type written "TEXT/CSS" passes the first test but not this exact comparison, so such a
        // link is rewritten too.
        if (!isStyleSheetLink(attributes) || (type && type->value == "text/css"))
            continue;
        // Copies what stands between the last rewritten tag and this one; copied then moves behind
        // this tag.
        out += html.mid(copied, start - copied);
        out += "<link type=\"text/css\"";
        for (const Attribute& a : attributes) {
            if (a.name != "type")
                out += ' ' + a.written;
        }
        out += '>';
        copied = at;
    }
    // Still 0 when no link was rewritten, as a rewritten tag ends further on.
    if (copied == 0)
        return html;
    return out + html.mid(copied);
}

} // namespace platform
