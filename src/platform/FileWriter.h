#pragma once

#include <QString>

namespace platform {

// The system calls that replace a file, behind one seam so that a test can make any of them
// fail. Each gives 0 on success or the system's error number; one file is open at a time.
class FileWriter {
public:
    virtual ~FileWriter() = default;

    // Creates and opens a new file beside target, under a name no other file has, with the
    // permissions target has when it exists.
    virtual int create(const QString& target, QString& temporary) = 0;
    // Writes up to size bytes from data; written tells how many went out, which may be fewer.
    virtual int write(const char* data, qint64 size, qint64& written) = 0;
    // Hands what the writes buffered to the system.
    virtual int flush() = 0;
    // Waits until the system holds the file's content on the disk.
    virtual int sync() = 0;
    virtual int close() = 0;
    // Puts from in the place of to, in one step.
    virtual int rename(const QString& from, const QString& to) = 0;
    virtual int remove(const QString& path) = 0;
};

} // namespace platform
