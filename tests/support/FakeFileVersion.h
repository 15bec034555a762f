/*
 * Looks a version up in a table keyed by the exact path string; the path is noted before the
 * lookup, so reads that find no record are listed too.
 */
#pragma once

#include "platform/FileVersion.h"

#include <QHash>
#include <QStringList>

// Version records by path; records which paths were read.
class FakeFileVersion : public platform::FileVersion {
public:
    std::optional<platform::FixedFileVersion> read(const QString& path) const override {
        readPaths.append(path);
        const auto it = versions.constFind(path);
        if (it == versions.constEnd())
            return std::nullopt;
        return *it;
    }

    QHash<QString, platform::FixedFileVersion> versions;
    mutable QStringList readPaths;
};
