#include "NewsBox.h"

#include "NewsText.h"
#include "TableAddress.h"
#include "core/CollectionFiles.h"
#include "kit/FlatEdit.h"
#include "kit/PlainText.h"
#include "localisation/Module_Language.h"
#include "platform/Internet.h"
#include "platform/Services.h"
#include "platform/TextDecoding.h"
#include "startup/ModulePUB.h"

#include <QFile>
#include <QUrl>

const QString NewsBox::FetchFailedText = QStringLiteral("News could not be fetched.");

namespace {

QString NewsPath(const platform::Services& services) {
    return CollectionFiles::NewsFile(services.launcherFolder);
}

} // namespace

NewsBox::NewsBox(const platform::Services& services, kit::FlatEdit* box, QObject* parent)
    : QObject(parent), services(services), FlatEditNews(box),
      timeoutMs(ModulePUB::DownloadTimeoutMs) {}

void NewsBox::ScaricaNews() {
    if (call)
        return;
    using Module_Language::GetText;
    const QString address =
        NewsText::NewsAddress(TableAddress(1433, QString()), Module_Language::CurrentLanguage);
    if (!services.internet || !services.internet->isConnected()) {
        FlatEditNews->setText(GetText(1434, QStringLiteral("Assenza connessione internet")));
        Q_EMIT finished();
        return;
    }
    // An address that is no web address (or a language code that is no plain name) is never
    // asked for: it counts as a failed download.
    if (address.isEmpty()) {
        showNews(address, false);
        return;
    }
    call = services.internet->download(QUrl(address), NewsPath(services), timeoutMs,
                                       NewsText::MaxBytes);
    if (!call) {
        showNews(address, false);
        return;
    }
    if (call->isFinished()) {
        downloadFinished(address);
        return;
    }
    connect(call, &platform::HttpCall::finished, this,
            [this, address] { downloadFinished(address); });
}

void NewsBox::downloadFinished(const QString& address) {
    const platform::HttpResult& result = call->result();
    const bool fetched = result.status == 200 && result.error.isEmpty();
    call = nullptr;
    showNews(address, fetched);
}

void NewsBox::showNews(const QString& address, bool fetched) {
    const QString path = NewsPath(services);
    if (!ModulePUB::FileExists(path)) {
        // No news to show at all: the box says so.
        FlatEditNews->setText(FetchFailedText);
        FlatEditNews->setToolTip(kit::PlainToolTip(address));
        Q_EMIT finished();
        return;
    }
    const QString failed =
        address.isEmpty() ? FetchFailedText : address + QLatin1Char('\n') + FetchFailedText;
    FlatEditNews->setText(QString());
    FlatEditNews->setToolTip(kit::PlainToolTip(fetched ? address : failed));
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        FlatEditNews->setText(
            NewsText::JoinLines(platform::decodeText(file.read(NewsText::MaxBytes))));
    if (FlatEditNews->text().size() > NewsText::ScrollBarAfter)
        FlatEditNews->setScrollBars(kit::FlatEdit::Vertical);
    Q_EMIT finished();
}
