#include "Sitemap.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace platform {

namespace {

// Deeper nesting than this is flattened: no help file needs it and the stack stays bounded.
constexpr int MaxDepth = 32;

QString attribute(const QString& tag, const QString& name) {
    const QRegularExpression pattern(
        QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(tag);
    if (!m.hasMatch())
        return QString();
    for (int i = 1; i <= 3; ++i) {
        if (m.capturedStart(i) >= 0)
            return decodeEntities(m.captured(i));
    }
    return QString();
}

} // namespace

QString decodeHelpText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder latin(QStringDecoder::Latin1);
    return latin.decode(bytes);
}

QString decodeEntities(const QString& text) {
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
    static const QRegularExpression token(
        QStringLiteral("<\\s*(/?)\\s*(ul|object|param)\\b([^>]*)>"),
        QRegularExpression::CaseInsensitiveOption);
    QList<SitemapEntry> top;
    // The lists being filled, outermost first; an entry's children open under its last entry.
    QList<QList<SitemapEntry>*> lists{&top};
    bool inObject = false;
    bool sitemapObject = false;
    SitemapEntry current;
    int skippedDepth = 0;

    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString tag = m.captured(2).toLower();
        const QString attributes = m.captured(3);
        if (tag == QLatin1String("ul")) {
            if (!closing) {
                QList<SitemapEntry>* list = lists.last();
                if (lists.size() < MaxDepth && !list->isEmpty())
                    lists.append(&list->last().children);
                else
                    ++skippedDepth;
            } else if (skippedDepth > 0) {
                --skippedDepth;
            } else if (lists.size() > 1) {
                lists.removeLast();
            }
        } else if (tag == QLatin1String("object")) {
            if (!closing) {
                inObject = true;
                sitemapObject =
                    attribute(attributes, QStringLiteral("type"))
                        .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                current = SitemapEntry();
            } else if (inObject) {
                inObject = false;
                if (sitemapObject && !current.name.isEmpty())
                    lists.last()->append(current);
            }
        } else if (tag == QLatin1String("param") && inObject) {
            const QString name = attribute(attributes, QStringLiteral("name"));
            const QString value = attribute(attributes, QStringLiteral("value"));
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
