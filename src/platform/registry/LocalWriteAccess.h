#pragma once

#include "WriteAccess.h"

namespace platform {

// The local file system's answer, from the permissions of the path for the running user.
class LocalWriteAccess : public WriteAccess {
public:
    bool mayWrite(const QString& path) const override;
};

} // namespace platform
