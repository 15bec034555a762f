#pragma once

#include "platform/LocalFileWriter.h"

#include <QStringList>
#include <cerrno>

// The file system's calls, recorded, with one stage made to fail the way a full or broken disk
// makes it fail. A failing write first writes part of the bytes, as a write that runs out of room
// does.
class FailingFileWriter : public platform::LocalFileWriter {
public:
    enum class Stage { None, Create, Write, NoProgress, Flush, Sync, Close, Rename };

    int create(const QString& target, QString& temporary) override {
        calls.append(QStringLiteral("create"));
        return failAt == Stage::Create ? error : LocalFileWriter::create(target, temporary);
    }
    int write(const char* data, qint64 size, qint64& written) override {
        calls.append(QStringLiteral("write"));
        if (failAt == Stage::NoProgress) {
            written = 0;
            return 0;
        }
        if (failAt == Stage::Write) {
            LocalFileWriter::write(data, size / 2, written);
            LocalFileWriter::flush();
            return error;
        }
        return LocalFileWriter::write(data, chunk > 0 && chunk < size ? chunk : size, written);
    }
    int flush() override {
        calls.append(QStringLiteral("flush"));
        return failAt == Stage::Flush ? error : LocalFileWriter::flush();
    }
    int sync() override {
        calls.append(QStringLiteral("sync"));
        return failAt == Stage::Sync ? error : LocalFileWriter::sync();
    }
    int close() override {
        calls.append(QStringLiteral("close"));
        const int closed = LocalFileWriter::close();
        return failAt == Stage::Close ? error : closed;
    }
    int rename(const QString& from, const QString& to) override {
        calls.append(QStringLiteral("rename"));
        return failAt == Stage::Rename ? error : LocalFileWriter::rename(from, to);
    }
    int remove(const QString& path) override {
        calls.append(QStringLiteral("remove"));
        return LocalFileWriter::remove(path);
    }

    Stage failAt = Stage::None;
    int error = ENOSPC;
    // More than 0: every write goes out with at most this many bytes.
    qint64 chunk = 0;
    QStringList calls;
};
