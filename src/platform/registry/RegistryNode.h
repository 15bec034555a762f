#pragma once

#include "platform/Registry.h"

#include <QJsonObject>
#include <vector>

namespace platform {

// One key of a registry hive with its values and sub-keys, in stored order.
struct RegistryNode {
    QString name;
    QList<Registry::Value> values;
    std::vector<RegistryNode> keys;

    // The key at a "\"-separated path below this one (parts compared without regard to case).
    const RegistryNode* find(const QString& path) const;
    RegistryNode* find(const QString& path);
    // Finds or creates every part of the path.
    RegistryNode& create(const QString& path);
    // Removes the key at path when it has no sub-keys; false otherwise.
    bool remove(const QString& path);

    const Registry::Value* value(const QString& valueName) const;
    void setValue(const Registry::Value& value);
    bool removeValue(const QString& valueName);

    QJsonObject toJson() const;
    // Reads what toJson wrote; parts it does not understand are left out.
    static RegistryNode fromJson(const QJsonObject& object);
};

} // namespace platform
