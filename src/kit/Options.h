#pragma once

#include <QHash>
#include <QString>

namespace kit {

// Numbered and on/off settings that the program passes to a bar, a group or a pane. The kit
// keeps them; only the few the views know change how things look.
class Options {
public:
    void set(const QString& name, int value) { values.insert(name, value); }
    int value(const QString& name, int defaultValue = 0) const {
        return values.value(name, defaultValue);
    }
    bool contains(const QString& name) const { return values.contains(name); }

private:
    QHash<QString, int> values;
};

} // namespace kit
