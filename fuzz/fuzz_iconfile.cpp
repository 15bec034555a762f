// An .ico file of any content, read the way the application icon is read: its pictures, then the
// one drawn at the title bar's size.
#include "kit/IconFile.h"

#include <QByteArray>
#include <QGuiApplication>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Pixmaps need the application; it lives as long as the process.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QImage> pictures = kit::ReadIconPictures(bytes);
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QSize side = pictures[i].size();
        if (side.width() < 1 || side.height() < 1 || side.width() > 256 || side.height() > 256)
            std::abort(); // pictures are capped at 256
        for (qsizetype j = 0; j < i; ++j)
            if (pictures[j].size() == side)
                std::abort(); // one picture per size
    }
    const QSize request(24, 24);
    const QPixmap pixmap = kit::IconPixmap(pictures, request);
    if (pixmap.isNull() != pictures.isEmpty())
        std::abort(); // every read file draws
    if (pixmap.width() > request.width() || pixmap.height() > request.height())
        std::abort(); // a larger picture is scaled down to fit
    return 0;
}
