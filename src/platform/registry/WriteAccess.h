#pragma once

#include <QString>

namespace platform {

// Whether the running user may change a file or folder that exists, asked of the file system
// behind one seam so that a test can refuse it.
class WriteAccess {
public:
    virtual ~WriteAccess() = default;

    virtual bool mayWrite(const QString& path) const = 0;
};

} // namespace platform
