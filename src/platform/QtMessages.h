#pragma once

#include "platform/Messages.h"

namespace platform {

// Modal message and input boxes; every text is shown as plain text.
class QtMessages : public Messages {
public:
    Answer show(const QString& text, Icon icon, Buttons buttons, const QString& title) override;
    bool input(const QString& prompt, const QString& title, QString& value) override;
};

} // namespace platform
