#pragma once

#include <QList>
#include <QString>

namespace platform {

// One value of a write: its key and its text.
struct SettingsValue {
    QString key;
    QString value;
    friend bool operator==(const SettingsValue&, const SettingsValue&) = default;
};

// Why the last write that failed did so: the settings file it was to go to and the system's
// reason, such as "No space left on device".
struct SettingsFailure {
    QString file;
    QString reason;
};

// The per-user settings store: text values addressed by application name, section and key.
// Keys (and sections) are compared without regard to case. A key stored with the empty text
// reads as the empty text, not as the default.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual QString read(const QString& application, const QString& section, const QString& key,
                         const QString& defaultValue) const = 0;
    // Creates or replaces several values of one section in one write, new keys in the order
    // given: all of them are stored or none. When every value is already stored the same,
    // nothing is written and the write succeeds. False when they could not be stored.
    virtual bool writeValues(const QString& application, const QString& section,
                             const QList<SettingsValue>& values) = 0;
    // Why the last failed write failed.
    virtual SettingsFailure lastFailure() const = 0;

    // One value, written as above.
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) {
        return writeValues(application, section, {{key, value}});
    }
};

} // namespace platform
