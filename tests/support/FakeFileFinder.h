#pragma once

#include "platform/FileFinder.h"

#include <QDir>
#include <QHash>
#include <QStringList>

// A file system of listed paths; each folder above a listed path exists too. Finding a path
// gives its entry name, which a test may map to another spelling (a long name for a short one).
class FakeFileFinder : public platform::FileFinder {
public:
    void addFile(const QString& path) { files.append(QDir::cleanPath(path)); }

    std::optional<QString> findFirst(const QString& path) const override {
        searched.append(path);
        const QString clean = QDir::cleanPath(path);
        if (clean.isEmpty())
            return std::nullopt;
        const auto named = entryNames.constFind(clean);
        if (named != entryNames.constEnd())
            return *named;
        for (const QString& file : files) {
            if (file == clean || file.startsWith(clean + QLatin1Char('/')))
                return clean.mid(clean.lastIndexOf(QLatin1Char('/')) + 1);
        }
        return std::nullopt;
    }

    QStringList files;
    // Paths with the entry name a search for them reports.
    QHash<QString, QString> entryNames;
    mutable QStringList searched;
};
