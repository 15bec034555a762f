// A compiled help file of any content, opened the way the help viewer opens it: the layout is
// checked, then the file is opened and its contents, index, search and pop-up texts are read.
#include "platform/helpviewer/ChmHelpFile.h"
#include "platform/helpviewer/ChmLayout.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {

QString scratchFile() {
    static QTemporaryDir folder;
    return folder.path() + QStringLiteral("/input.chm");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString reason;
    if (!platform::readChmLayout(bytes, &reason)) {
        if (reason.isEmpty())
            std::abort(); // a refusal must say why
        return 0;
    }

    const QString path = scratchFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
    }
    reason.clear();
    const std::unique_ptr<platform::ChmHelpFile> help = platform::ChmHelpFile::open(path, &reason);
    if (!help) {
        if (reason.isEmpty())
            std::abort();
        return 0;
    }
    (void)help->read(help->defaultTopic());
    for (const platform::SitemapEntry& entry : help->index())
        (void)help->keywordTopics(entry.name);
    (void)help->associativeTopics(QStringLiteral("Starting;Tools"));
    (void)help->search(QStringLiteral("help tool"));
    (void)help->topicForContext(1);
    (void)help->popupText(QStringLiteral("cshelp.txt"), 1);
    return 0;
}
