#include "NewsBox.h"

#include "NewsText.h"
#include "TableAddress.h"
#include "core/CollectionFiles.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "kit/FlatEdit.h"
#include "kit/PlainText.h"
#include "localisation/Module_Language.h"
#include "platform/Internet.h"
#include "platform/Services.h"
#include "platform/TextDecoding.h"

#include <QFile>

namespace {

QString NewsPath(const platform::Services& services) {
    return CollectionFiles::NewsFile(services.launcherFolder);
}

} // namespace

NewsBox::NewsBox(const platform::Services& services, const RunState& run, kit::FlatEdit* box,
                 QObject* parent)
    : QObject(parent), services(services), run(run), FlatEditNews(box),
      timeoutMs(ModulePUB::DownloadTimeoutMs) {}

void NewsBox::ScaricaNews() {
    if (downloading)
        return;
    using Module_Language::GetText;
    const QString address =
        NewsText::NewsAddress(TableAddress(1433, QString()), run.CurrentLanguage);
    if (!services.internet || !services.internet->isConnected()) {
        FlatEditNews->setText(GetText(1434, QStringLiteral("Assenza connessione internet")));
        Q_EMIT finished();
        return;
    }
    // An address that is no web address (or a language code that is no plain name) is never
    // asked for: it counts as a failed download, which has left the earlier news.txt as it was.
    downloading = true;
    ModulePUB::DownloadFile(
        services, address, NewsPath(services), this,
        [this, address](bool) {
            downloading = false;
            showNews(address);
        },
        timeoutMs, NewsText::MaxBytes);
}

void NewsBox::showNews(const QString& address) {
    const QString path = NewsPath(services);
    // Without any news file the box keeps its text and its tooltip.
    if (!ModulePUB::FileExists(path)) {
        Q_EMIT finished();
        return;
    }
    FlatEditNews->setText(QString());
    FlatEditNews->setToolTip(kit::PlainToolTip(address));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        FlatEditNews->setText(NewsText::JoinLines(platform::decodeText(
            file.read(NewsText::MaxBytes), platform::codePageOfLanguageCode(run.CurrentLanguage))));
    if (FlatEditNews->text().size() > NewsText::ScrollBarAfter)
        FlatEditNews->setScrollBars(kit::FlatEdit::Vertical);
    Q_EMIT finished();
}
