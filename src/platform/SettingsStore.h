#pragma once

#include <QString>

namespace platform {

// The per-user settings store: text values addressed by application name, section and key.
// Keys (and sections) are compared without regard to case. A key stored with the empty text
// reads as the empty text, not as the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    // Creates or replaces the value; false when it could not be stored.
    virtual bool write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
};

} // namespace platform
