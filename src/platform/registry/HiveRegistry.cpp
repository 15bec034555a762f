/*
 * Carries out each registry operation on a freshly loaded copy of a hive. Reads look up a node and
 * return copies of what it holds. Changes first ask writable(), then edit the copy and store the
 * whole hive, and they succeed only if the store does.
 */
#include "HiveRegistry.h"

namespace platform {

// Only access beyond reading asks whether the hive is writable. An empty subKey names the hive's
// root, which is found in every hive.
bool HiveRegistry::openKey(Hive hive, const QString& subKey, Access access) const {
    if (access != Access::Read && !writable(hive))
        return false;
    return loadHive(hive).find(subKey) != nullptr;
}

bool HiveRegistry::createKey(Hive hive, const QString& subKey) {
    if (!writable(hive))
        return false;
    RegistryNode root = loadHive(hive);
    // A key already there counts as success and costs no store.
    if (root.find(subKey))
        return true;
    root.create(subKey);
    return storeHive(hive, root);
}

bool HiveRegistry::deleteKey(Hive hive, const QString& subKey) {
    if (!writable(hive))
        return false;
    RegistryNode root = loadHive(hive);
    // The hive is stored only after a removal; a missing key, or one with sub-keys, leaves it
    // untouched.
    return root.remove(subKey) && storeHive(hive, root);
}

// No value means that the key is missing; an empty list means a key without sub-keys.
std::optional<QStringList> HiveRegistry::subKeys(Hive hive, const QString& subKey) const {
    const RegistryNode root = loadHive(hive);
    const RegistryNode* node = root.find(subKey);
    if (!node)
        return std::nullopt;
    QStringList names;
    for (const RegistryNode& key : node->keys)
        names.append(key.name);
    return names;
}

std::optional<QList<Registry::Value>> HiveRegistry::values(Hive hive, const QString& subKey) const {
    const RegistryNode root = loadHive(hive);
    const RegistryNode* node = root.find(subKey);
    if (!node)
        return std::nullopt;
    return node->values;
}

std::optional<Registry::Value> HiveRegistry::queryValue(Hive hive, const QString& subKey,
                                                        const QString& name) const {
    const RegistryNode root = loadHive(hive);
    const RegistryNode* node = root.find(subKey);
    if (!node)
        return std::nullopt;
    const Value* value = node->value(name);
    if (!value)
        return std::nullopt;
    // Returned as a copy, since the pointer leads into root, which ends with this call.
    return *value;
}

bool HiveRegistry::setValue(Hive hive, const QString& subKey, const Value& value) {
    if (!writable(hive))
        return false;
    RegistryNode root = loadHive(hive);
    RegistryNode* node = root.find(subKey);
    // The key must exist: unlike createKey(), this makes no missing parts of the path.
    if (!node)
        return false;
    node->setValue(value);
    return storeHive(hive, root);
}

bool HiveRegistry::deleteValue(Hive hive, const QString& subKey, const QString& name) {
    if (!writable(hive))
        return false;
    RegistryNode root = loadHive(hive);
    RegistryNode* node = root.find(subKey);
    return node && node->removeValue(name) && storeHive(hive, root);
}

} // namespace platform
