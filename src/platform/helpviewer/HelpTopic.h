#pragma once

#include <QString>

namespace platform {

// A topic an index keyword or a lookup leads to: the title shown for it and its object path,
// with an "#anchor" where it names one.
struct HelpTopic {
    QString title;
    QString path;

    bool operator==(const HelpTopic&) const = default;
};

} // namespace platform
