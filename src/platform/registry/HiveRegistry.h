/*
 * Puts the key and value operations on top of three hooks, so that a subclass deals only with
 * whole hives and never with paths or values.
 */
#pragma once

#include "RegistryNode.h"

namespace platform {

// The registry operations over whole hives that a subclass loads and stores.
class HiveRegistry : public Registry {
public:
    bool openKey(Hive hive, const QString& subKey, Access access) const override;
    bool createKey(Hive hive, const QString& subKey) override;
    bool deleteKey(Hive hive, const QString& subKey) override;
    std::optional<QStringList> subKeys(Hive hive, const QString& subKey) const override;
    std::optional<QList<Value>> values(Hive hive, const QString& subKey) const override;
    std::optional<Value> queryValue(Hive hive, const QString& subKey,
                                    const QString& name) const override;
    bool setValue(Hive hive, const QString& subKey, const Value& value) override;
    bool deleteValue(Hive hive, const QString& subKey, const QString& name) override;

protected:
    // Gives a copy: edits to it count only once they are passed to storeHive().
    virtual RegistryNode loadHive(Hive hive) const = 0;
    // A false result becomes the result of the operation that made the change.
    virtual bool storeHive(Hive hive, const RegistryNode& root) = 0;
    // Asked before a change loads the hive.
    virtual bool writable(Hive hive) const = 0;
};

} // namespace platform
