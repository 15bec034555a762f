// Writes the binary index of the tests' book into the folder given: the keywords that the Windows
// help compiler keeps in $WWKeywordLinks/BTree and the associative-link names it gathers in
// $WWAssociativeLinks/BTree. chmcmd numbers the book's topics in the order of its [FILES]:
// intro.html 0, settings.html 1, backup.html 2.
#include "BinaryIndexWriter.h"

#include <QDir>
#include <QFile>

namespace {

bool write(const QString& folder, const QString& object, const QByteArray& bytes) {
    if (!QDir(folder).mkpath(object))
        return false;
    QFile file(folder + QLatin1Char('/') + object + QStringLiteral("/BTree"));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    using BinaryIndexWriter::Keyword;
    const QList<Keyword> keywords{
        {QStringLiteral("backup"), 0, 0, {2}, {}},
        // A keyword with sub-keywords and no topic of its own names itself.
        {QStringLiteral("settings"), 0, 0, {}, QStringLiteral("settings")},
        {QStringLiteral("settings, files"), 1, 10, {1, 2}, {}},
        {QStringLiteral("settings, files, backup"), 2, 17, {2}, {}},
        {QStringLiteral("start"), 0, 0, {0}, {}},
    };
    const QList<Keyword> links{{QStringLiteral("BookLinks"), 0, 0, {1, 2}, {}}};
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Two keywords a block, so that the chain of blocks is read.
    return write(folder, QStringLiteral("$WWKeywordLinks"),
                 BinaryIndexWriter::BTree(keywords, 2)) &&
                   write(folder, QStringLiteral("$WWAssociativeLinks"),
                         BinaryIndexWriter::BTree(links))
               ? 0
               : 1;
}
