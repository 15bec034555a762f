#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>

namespace kit {

// The icons of the command bars, by id. Controls show the icon whose id is their command id;
// panes name theirs. The usual sizes are 16, 32 and 64 pixels.
class ImageManager : public QObject {
    Q_OBJECT
public:
    static constexpr int Small = 16;
    static constexpr int Large = 32;
    static constexpr int Huge = 64;

    explicit ImageManager(QObject* parent = nullptr);

    void addIcon(qint32 id, const QIcon& icon);
    // Reads the picture file as the icon of id; a missing file leaves no icon. True when read.
    // A picture file is parsed once, however many ids show it, and each size of it is drawn once.
    bool loadIcon(qint32 id, const QString& path);
    bool contains(qint32 id) const { return icons.contains(id); }
    // The icon, or an empty one.
    QIcon icon(qint32 id) const { return icons.value(id); }
    QPixmap pixmap(qint32 id, int size) const;

private:
    QHash<qint32, QIcon> icons;
    QHash<QString, QIcon> pictures; // by path
};

} // namespace kit
