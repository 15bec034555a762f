#pragma once

#include <QString>

namespace core {

// The collection's files were named on a file system that ignores case. Returns path itself
// when it exists; otherwise the existing entry whose elements match path's elements without
// regard to case (the first in name order when several do); otherwise path unchanged.
QString findFileNoCase(const QString& path);

} // namespace core
