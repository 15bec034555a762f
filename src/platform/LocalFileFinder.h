#pragma once

#include "FileFinder.h"

namespace platform {

// Looks paths up in the local file system.
class LocalFileFinder : public FileFinder {
public:
    std::optional<QString> findFirst(const QString& path) const override;
};

} // namespace platform
