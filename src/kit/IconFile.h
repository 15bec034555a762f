#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kit {

// Reads the common forms of a Windows .ico file without Qt's image plugins, giving exactly what
// QIcon gives for the same file. Only PNG pictures and 32-bit BI_RGB pictures with some alpha are
// read; every other form (and any damage) is left to QIcon, signalled by an empty result.

// The pictures of an .ico file in the order QIcon keeps them: in the file's order, one per size,
// the deepest of equal sizes. Empty when the file is left to QIcon.
QList<QImage> ReadIconPictures(const QByteArray& bytes);

// What QIcon::pixmap(size) draws from these pictures: the picture QIcon picks for the size,
// smoothly scaled down to fit it when larger. Null when there are no pictures.
QPixmap IconPixmap(const QList<QImage>& pictures, const QSize& size);

// Both from the file at path; null when the file (or this display) is left to QIcon.
QPixmap LoadIconFile(const QString& path, const QSize& size);

} // namespace kit
