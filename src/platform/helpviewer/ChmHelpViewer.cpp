/*
 * Carries out help commands by finding or opening the window of a help file, telling it what to
 * show and returning its handle, or 0 when the command fails. The display and lookup commands
 * start at window() and end in show() or discardUnshown(); both kinds of link lookup meet in
 * lookup(). Windows and pop-ups are tracked through QPointers, which turn null when the widget is
 * destroyed. window() forgets windows that are not visible, so a command that opened one has to
 * show or discard it before the next command runs.
 */
#include "ChmHelpViewer.h"

#include "ChmHelpFile.h"
#include "HelpPopupWindow.h"
#include "HelpWindow.h"

#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QWhatsThis>
#include <QWidget>

namespace platform {

namespace {

// "file.chm>window": the window type names a layout of the help file; this viewer has one.
QString fileOfTarget(const QString& target) {
    // This cut comes before splitTopic(): "help.chm::/a.htm>main" becomes "help.chm::/a.htm" here,
    // which then splits into "help.chm" and "/a.htm". The other way round, ">main" would stay on
    // the topic.
    const qsizetype window = target.indexOf(QLatin1Char('>'));
    return window < 0 ? target : target.left(window);
}

// "file.chm::/topic.htm" names a topic inside the file.
QPair<QString, QString> splitTopic(const QString& file) {
    const qsizetype inside = file.indexOf(QLatin1String("::"));
    if (inside < 0)
        return {file, QString()};
    // The 2 skips the "::" itself, so the topic keeps its leading slash.
    return {file.left(inside), file.mid(inside + 2)};
}

// A window shown for a tab, a choice or a lookup that opens no topic of its own shows the file's
// default topic beside it, unless it shows one already.
void showSomeTopic(HelpWindow* window) {
    if (window->currentTopic().isEmpty())
        window->showTopic(QString());
}

} // namespace

ChmHelpViewer::ChmHelpViewer(Messages* messages, Shell* shell)
    : m_messages(messages), m_shell(shell) {}

ChmHelpViewer::~ChmHelpViewer() {
    // In a destructor the virtual call reaches this class's own closeAll(), not an override in a
    // derived class.
    closeAll();
}

QList<HelpWindow*> ChmHelpViewer::windows() const {
    QList<HelpWindow*> open;
    for (const QPointer<HelpWindow>& w : m_windows) {
        // A minimised window still counts as visible to Qt, so it is listed here and reused by
        // window().
        if (w && w->isVisible())
            open.append(w);
    }
    return open;
}

QList<HelpPopupWindow*> ChmHelpViewer::popups() const {
    QList<HelpPopupWindow*> open;
    for (const QPointer<HelpPopupWindow>& p : m_popups) {
        if (p && p->isVisible())
            open.append(p);
    }
    return open;
}

HelpWindow* ChmHelpViewer::window(HelpWindowHandle owner, const QString& target) {
    const QString path = splitTopic(fileOfTarget(target)).first;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // A window the user closed is on its way out: a new one takes its place.
    m_windows.removeIf([](const QPointer<HelpWindow>& w) { return !w || !w->isVisible(); });
    for (const QPointer<HelpWindow>& w : std::as_const(m_windows)) {
        // Canonical paths make a relative name or a symbolic link match the window already open.
        // The path is empty for a file that does not exist, and without the first test a missing
        // file would match a window whose file has since been deleted.
        if (!canonical.isEmpty() && QFileInfo(w->file().path()).canonicalFilePath() == canonical)
            return w;
    }
    // Preset for a path that is no regular file, because open() is not called then and cannot give
    // a reason.
    QString reason = QStringLiteral("it does not exist");
    std::unique_ptr<ChmHelpFile> file;
    if (QFileInfo(path).isFile())
        file = ChmHelpFile::open(path, &reason);
    if (!file) {
        if (m_messages)
            m_messages->show(QStringLiteral("The help file %1 cannot be shown: %2.")
                                 .arg(QDir::toNativeSeparators(path), reason),
                             Messages::Icon::Warning, Messages::Buttons::Ok,
                             QStringLiteral("Help"));
        return nullptr;
    }
    // The handle is narrowed to 32 unsigned bits before it becomes a WId. find() gives null for a
    // handle that belongs to no widget of this process, and the help window then has no parent.
    QWidget* parent = owner ? QWidget::find(WId(quint32(owner))) : nullptr;
    auto* w = new HelpWindow(std::move(file), m_shell, parent ? parent->window() : nullptr);
    m_windows.append(w);
    return w;
}

void ChmHelpViewer::discardUnshown(HelpWindow* window) {
    // A window that was on screen before the command stays, so a failed request does not take away
    // the help being read. The entry leaves the list before the window closes.
    if (!window->isVisible()) {
        m_windows.removeAll(window);
        window->close();
    }
}

HelpWindowHandle ChmHelpViewer::show(HelpWindow* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return HelpWindowHandle(window->winId());
}

bool ChmHelpViewer::openHelpFile(const QString& path) {
    return displayTopic(0, path, std::nullopt) != 0;
}

HelpWindowHandle ChmHelpViewer::displayTopic(HelpWindowHandle owner, const QString& target,
                                             const std::optional<QString>& topic) {
    HelpWindow* w = window(owner, target);
    if (!w)
        return 0;
    QString wanted = topic.value_or(QString());
    // An explicit topic wins over one inside the target; an empty explicit topic counts as none.
    if (wanted.isEmpty())
        wanted = splitTopic(fileOfTarget(target)).second;
    const QString path = wanted.isEmpty() ? QString() : w->file().resolveLink(wanted);
    // Asking for no topic is not an error and shows the default one, whereas a topic that was
    // named but does not resolve fails the command.
    if (!wanted.isEmpty() && path.isEmpty()) {
        discardUnshown(w);
        return 0;
    }
    w->showTopic(path);
    return show(w);
}

HelpWindowHandle ChmHelpViewer::displayContents(HelpWindowHandle owner, const QString& target) {
    HelpWindow* w = window(owner, target);
    if (!w)
        return 0;
    showSomeTopic(w);
    w->showTab(HelpWindow::Tab::Contents);
    return show(w);
}

HelpWindowHandle ChmHelpViewer::displayIndex(HelpWindowHandle owner, const QString& target) {
    HelpWindow* w = window(owner, target);
    if (!w)
        return 0;
    showSomeTopic(w);
    w->showTab(HelpWindow::Tab::Index);
    return show(w);
}

HelpWindowHandle ChmHelpViewer::displaySearch(HelpWindowHandle owner, const QString& target,
                                              const HelpSearchQuery& query) {
    HelpWindow* w = window(owner, target);
    if (!w)
        return 0;
    showSomeTopic(w);
    w->showTab(HelpWindow::Tab::Search);
    // An empty query only fills in the search tab; it is not run even when execute is set.
    w->setSearch(query.searchQuery, query.execute && !query.searchQuery.isEmpty());
    return show(w);
}

HelpWindowHandle ChmHelpViewer::helpContext(HelpWindowHandle owner, const QString& target,
                                            qint32 contextId) {
    HelpWindow* w = window(owner, target);
    if (!w)
        return 0;
    // The file's map has unsigned keys, so a context number of -1 is looked up as 4294967295.
    const QString topic = w->file().topicForContext(quint32(contextId));
    if (topic.isEmpty()) {
        discardUnshown(w);
        return 0;
    }
    w->showTopic(topic);
    return show(w);
}

HelpWindowHandle ChmHelpViewer::keywordLookup(HelpWindowHandle owner, const QString& file,
                                              const HelpLinkLookup& lookup) {
    HelpWindow* w = window(owner, file);
    if (!w)
        return 0;
    const QList<HelpTopic> topics = w->file().keywordTopics(lookup.keywords);
    if (!topics.isEmpty()) {
        // The filter takes the first keyword only: "print; save" sets "print", even if the topics
        // were found under "save".
        w->setIndexFilter(lookup.keywords.section(QLatin1Char(';'), 0, 0).trimmed());
        w->showTab(HelpWindow::Tab::Index);
    }
    return this->lookup(w, lookup, topics);
}

HelpWindowHandle ChmHelpViewer::associativeLinkLookup(HelpWindowHandle owner, const QString& file,
                                                      const HelpLinkLookup& lookup) {
    HelpWindow* w = window(owner, file);
    if (!w)
        return 0;
    return this->lookup(w, lookup, w->file().associativeTopics(lookup.keywords));
}

// Tries the outcomes in a fixed order: a single topic, a choice among several, the url, then the
// message and the index tab. The message does not end the lookup, so both it and the index can
// appear.
HelpWindowHandle ChmHelpViewer::lookup(HelpWindow* w, const HelpLinkLookup& lookup,
                                       const QList<HelpTopic>& topics) {
    if (topics.size() == 1) {
        w->showTopic(topics.first().path);
        return show(w);
    }
    if (topics.size() > 1) {
        showSomeTopic(w);
        // The window is shown before the choice is offered, and the handle returned does not
        // depend on what is chosen.
        const HelpWindowHandle shown = show(w);
        w->chooseTopic(topics);
        return shown;
    }
    if (lookup.url) {
        // resolveTopic() gives the empty text for an object the file lacks, so showTopic() then
        // gets an empty path. A url ends the lookup either way: msgText and indexOnFail are not
        // reached.
        const QString topic = w->file().resolveTopic(*lookup.url);
        w->showTopic(topic);
        return show(w);
    }
    if (lookup.msgText && m_messages)
        m_messages->show(*lookup.msgText, Messages::Icon::Information, Messages::Buttons::Ok,
                         lookup.msgTitle.value_or(QString()));
    if (lookup.indexOnFail) {
        showSomeTopic(w);
        w->showTab(HelpWindow::Tab::Index);
        return show(w);
    }
    // A window already open keeps its contents and is not raised; its handle still counts as
    // success.
    if (w->isVisible())
        return HelpWindowHandle(w->winId());
    discardUnshown(w);
    return 0;
}

bool ChmHelpViewer::displayTextPopup(HelpWindowHandle owner, const std::optional<QString>& file,
                                     const HelpPopup& popup) {
    QString text = popup.text.value_or(QString());
    if (file) {
        const auto [path, textFile] = splitTopic(*file);
        // The window serves only as access to the file's texts. If this call opened it, it is
        // discarded unshown; if it was already visible, it stays and spares a second opening of
        // the file.
        HelpWindow* w = window(owner, path);
        if (!w)
            return false;
        const std::optional<QString> found = w->file().popupText(textFile, popup.idString);
        discardUnshown(w);
        if (!found)
            return false;
        // Text from the file replaces popup.text, which counts only when no file is given.
        text = *found;
    }
    if (text.isEmpty())
        return false;
    QWidget* parent = owner ? QWidget::find(WId(quint32(owner))) : nullptr;
    auto* p = new HelpPopupWindow(text, popup, parent ? parent->window() : nullptr);
    // Drops the entries of pop-ups destroyed since the last call, so the list does not grow with
    // each one shown.
    m_popups.removeAll(nullptr);
    m_popups.append(p);
    p->show();
    return true;
}

void ChmHelpViewer::closeAll() {
    for (const QPointer<HelpWindow>& w : std::as_const(m_windows)) {
        if (w)
            w->close();
    }
    for (const QPointer<HelpPopupWindow>& p : std::as_const(m_popups)) {
        if (p)
            p->close();
    }
    m_windows.clear();
    m_popups.clear();
}

void ChmHelpViewer::enterContextHelpMode(HelpWindowHandle) {
    QWhatsThis::enterWhatsThisMode();
}

void ChmHelpViewer::removeJumpToAddressItem(HelpWindowHandle) {
    // These help windows offer no jump-to-address item: there is nothing to remove.
}

} // namespace platform
