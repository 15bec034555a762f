// Draws the program's SVG pictures at build time, at the sizes the program shows them in, and
// writes them out as C++ tables of premultiplied ARGB32 pixels. A start then copies pixels instead
// of parsing and drawing SVG. The drawing is the same as the program's own: a transparent picture
// of exactly the size, the SVG stretched over all of it.
//
//   RenderPictures <output.cpp> <folder of .svg files> [icons=N,N,...] [name.svg=WxH ...]
//
// icons=...: every picture at each of these square sizes, its proportions kept as an icon keeps
// them; name.svg=WxH: that picture at exactly that size.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace {

// Returns the exit code 1, so that main can report and leave in one statement.
int fail(const QString& why) {
    std::fprintf(stderr, "RenderPictures: %s\n", qPrintable(why));
    return 1;
}

QImage draw(QSvgRenderer& renderer, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the SVG is blended over what is there, so
    // without this fill stray pixels would show through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting has to be finished before the image is handed back, as the painter still refers to
    // it until then.
    painter.end();
    return image;
}

// Writes the pixels from the top row down as C++ initialisers: opaque red becomes "0xffff0000,"
// and a fully transparent pixel just "0,", which keeps the text short. Lines break after 16 values
// counted across rows, so the breaks say nothing about the picture's width.
QByteArray pixelTable(const QImage& image) {
    QByteArray text;
    int onLine = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            text += row[x] ? "0x" + QByteArray::number(row[x], 16) + "," : QByteArray("0,");
            if (++onLine == 16) {
                text += '\n';
                onLine = 0;
            }
        }
    }
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    // The platform plugin is chosen while QGuiApplication is constructed, so this must come first.
    // With it, the tool runs on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return fail(QStringLiteral("usage: RenderPictures <output.cpp> <folder> [specs...]"));

    // Sets drop repeated sizes and keep them sorted, so the order of the arguments does not change
    // the output.
    std::set<int> iconSizes;
    std::map<QString, std::set<std::pair<int, int>>> exactSizes;
    // Skips the program name, the output file and the folder.
    for (const QString& spec : arguments.mid(3)) {
        const QString name = spec.section(u'=', 0, 0);
        const QString value = spec.section(u'=', 1);
        if (name == QLatin1String("icons")) {
            for (const QString& size : value.split(u',')) {
                bool ok = false;
                const int n = size.toInt(&ok);
                // An empty entry, as in "16,,32", does not convert and ends the run too.
                if (!ok || n <= 0)
                    return fail(QStringLiteral("bad icon size in ") + spec);
                iconSizes.insert(n);
            }
            continue;
        }
        bool okWidth = false, okHeight = false;
        const int width = value.section(u'x', 0, 0).toInt(&okWidth);
        // Takes everything after the first x, so "10x20x30" leaves "20x30", which is no number and
        // is refused.
        const int height = value.section(u'x', 1).toInt(&okHeight);
        if (!okWidth || !okHeight || width <= 0 || height <= 0)
            return fail(QStringLiteral("bad size in ") + spec);
        exactSizes[name].insert({width, height});
    }

    const QDir folder(arguments.at(2));
    // Sorted by name, so that the output does not depend on the order in which the file system
    // lists the files.
    const QStringList names = folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    // The drawing loop walks the files found, so a misspelt name in an argument would otherwise be
    // passed over without a word.
    for (const auto& [name, sizes] : exactSizes)
        if (!names.contains(name))
            return fail(QStringLiteral("no picture ") + name);

    QByteArray tables;
    QByteArray pictures;
    QByteArray drawings;
    int drawingCount = 0;
    for (const QString& name : names) {
        QSvgRenderer renderer(folder.filePath(name));
        // An empty default size has no proportions to fit an icon by.
        if (!renderer.isValid() || renderer.defaultSize().isEmpty())
            return fail(QStringLiteral("cannot read ") + folder.filePath(name));
        const QSize natural = renderer.defaultSize();
        pictures += QStringLiteral("    {\"%1\", %2, %3},\n")
                        .arg(name)
                        .arg(natural.width())
                        .arg(natural.height())
                        .toUtf8();
        // A copy that the icon sizes join; a size asked for both ways is drawn once. A picture
        // without a size of its own starts with an empty set.
        std::set<std::pair<int, int>> sizes = exactSizes[name];
        for (int n : iconSizes) {
            // A 48x24 picture at icon size 16 becomes 16x8. A very thin one, such as 100x1, would
            // get height 0 and is left out at that size.
            const QSize fitted = natural.scaled(n, n, Qt::KeepAspectRatio);
            if (!fitted.isEmpty())
                sizes.insert({fitted.width(), fitted.height()});
        }
        for (const auto& [width, height] : sizes) {
            // The count runs on over all pictures, so each table name is unique, and the row added
            // to the drawings below refers to the table by that name.
            const QByteArray table = "drawing" + QByteArray::number(drawingCount++);
            tables += "const quint32 " + table + "[] = {\n" +
                      pixelTable(draw(renderer, QSize(width, height))) + "};\n";
            drawings += QStringLiteral("    {\"%1\", %2, %3, %4},\n")
                            .arg(name)
                            .arg(width)
                            .arg(height)
                            .arg(QString::fromLatin1(table))
                            .toUtf8();
        }
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an earlier output whole.
    QSaveFile out(arguments.at(1));
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write ") + arguments.at(1));
    // The pixel tables go first because the rows of the drawings list name them.
    out.write("// Written by tools/RenderPictures from data/icons at build time.\n"
              "#include \"kit/PrerenderedPictures.h\"\n\n"
              "namespace kit {\n\nnamespace {\n\n" +
              tables + "\n} // namespace\n\n" +
              "const PrerenderedPicture PrerenderedPictures[] = {\n" + pictures + "};\n" +
              "const qsizetype PrerenderedPictureCount = " + QByteArray::number(names.size()) +
              ";\n\n" + "const PrerenderedDrawing PrerenderedDrawings[] = {\n" + drawings + "};\n" +
              "const qsizetype PrerenderedDrawingCount = " + QByteArray::number(drawingCount) +
              ";\n\n} // namespace kit\n");
    // A failed write is remembered by QSaveFile and makes commit return false, so this one check
    // covers the write above as well.
    return out.commit() ? 0 : fail(QStringLiteral("cannot write ") + arguments.at(1));
}
