#pragma once

#include "platform/LocalFileReader.h"

#include <QStringList>

// Reads the local file system, except that the files named fail to read, as a file the user may
// not read or a damaged disk makes them fail.
class FailingFileReader : public platform::LocalFileReader {
public:
    std::optional<QByteArray> readAll(const QString& path) const override {
        if (unreadable.contains(path))
            return std::nullopt;
        return LocalFileReader::readAll(path);
    }

    QStringList unreadable;
};
