/*
 * Writes one temporary file at a time through a stdio stream: create opens it, write, flush and
 * sync need it open, and close ends it. The calls return 0 or an error number.
 */
#pragma once

#include "platform/FileWriter.h"

#include <cstdio>

namespace platform {

// The file system's own calls, through a buffered stream.
class LocalFileWriter : public FileWriter {
public:
    LocalFileWriter() = default;
    LocalFileWriter(const LocalFileWriter&) = delete;
    LocalFileWriter& operator=(const LocalFileWriter&) = delete;
    ~LocalFileWriter() override;

    int create(const QString& target, QString& temporary) override;
    int write(const char* data, qint64 size, qint64& written) override;
    int flush() override;
    int sync() override;
    int close() override;
    int rename(const QString& from, const QString& to) override;
    int remove(const QString& path) override;

private:
    // Null unless a file is open.
    std::FILE* file = nullptr;
};

} // namespace platform
