/*
 * Serves a text browser from a help file. A topic becomes a URL in the chm scheme, the browser
 * asks loadResource for the page and its pictures, and these are read from the file. The browser's
 * own link opening is off, so a click arrives in followLink, which decides where it leads.
 */
#include "HelpBrowser.h"

#include "ChmHelpFile.h"
#include "HelpPage.h"
#include "HelpText.h"

#include "platform/Shell.h"
#include "platform/WebAddress.h"

namespace platform {

const QString HelpBrowser::Scheme = QStringLiteral("chm");

HelpBrowser::HelpBrowser(const ChmHelpFile& file, Shell* shell, QWidget* parent)
    : QTextBrowser(parent), m_file(file), m_shell(shell) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::followLink);
}

void HelpBrowser::showTopic(const QString& topicPath) {
    QUrl url;
    url.setScheme(Scheme);
    // "/a.html#part" becomes the path "/a.html" and the fragment "part"; a '#' left in the path
    // would count as part of the object's name.
    const qsizetype hash = topicPath.indexOf(QLatin1Char('#'));
    url.setPath(hash < 0 ? topicPath : topicPath.left(hash));
    if (hash >= 0)
        url.setFragment(topicPath.mid(hash + 1));
    setSource(url, QTextDocument::HtmlResource);
}

QString HelpBrowser::currentTopic() const {
    return source().scheme() == Scheme ? source().path() : QString();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (name.scheme() != Scheme)
        return QVariant();
    const QString topic = m_file.resolveTopic(name.path());
    if (topic.isEmpty())
        return QVariant();
    const std::optional<QByteArray> bytes = m_file.read(topic);
    if (!bytes)
        return QVariant();
    // A page goes to the browser as text read in the help file's code page, not as bytes whose
    // encoding the browser would guess.
    if (type != QTextDocument::HtmlResource)
        return *bytes;
    return decodeHelpText(withTypedStyleSheetLinks(*bytes), m_file.codePage());
}

void HelpBrowser::followLink(const QUrl& link) {
    // Links are relative to the page shown: "b.html" on "/dir/a.html" leads to "/dir/b.html".
    const QUrl target = source().resolved(link);
    if (target.scheme() == Scheme) {
        // A link to an object that the file lacks is dropped, so the present page stays.
        if (!m_file.resolveTopic(target.path()).isEmpty())
            setSource(target, QTextDocument::HtmlResource);
        return;
    }
    if (isWebAddress(target) && m_shell)
        m_shell->openUrl(target);
}

} // namespace platform
