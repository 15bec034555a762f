#pragma once

#include <QString>
#include <optional>

namespace platform {

// Looks a path up in the file system the way a directory search does.
class FileFinder {
public:
    virtual ~FileFinder() = default;

    // The name of the first file or folder that the path (whose last part may hold * and ?)
    // matches, or no value.
    virtual std::optional<QString> findFirst(const QString& path) const = 0;
};

} // namespace platform
