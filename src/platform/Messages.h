#pragma once

#include <QString>

namespace platform {

// Modal message boxes and input boxes, one place so that tests can record them.
class Messages {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Messages() = default;

    virtual Answer show(const QString& text, Icon icon, Buttons buttons, const QString& title) = 0;
    // Returns false when the user cancelled; then value is left unchanged.
    virtual bool input(const QString& prompt, const QString& title, QString& value) = 0;
};

} // namespace platform
