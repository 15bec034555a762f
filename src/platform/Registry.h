#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// A hierarchical store of keys and named values with one root per hive, standing in for the
// machine registry. Key and value names are compared without regard to case; the empty value
// name is a key's default value. A sub-key path separates its parts with "\".
class Registry {
public:
    enum class Hive { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig, DynData };
    enum class ValueType { String = 1, ExpandString = 2, Binary = 3, DWord = 4 };
    enum class Access { Read, Write, All };

    struct Value {
        QString name;
        ValueType type = ValueType::String;
        // The text of a string value; the other types keep their data written out as text.
        QString data;
    };

    virtual ~Registry() = default;

    // True when the key exists and may be used with the given access.
    virtual bool openKey(Hive hive, const QString& subKey, Access access) const = 0;
    // Creates the key and every missing key above it; false when that is not allowed.
    virtual bool createKey(Hive hive, const QString& subKey) = 0;
    // Removes a key that has no sub-keys.
    virtual bool deleteKey(Hive hive, const QString& subKey) = 0;
    // The names of the key's sub-keys and its values, in stored order; no value when the key
    // does not exist.
    virtual std::optional<QStringList> subKeys(Hive hive, const QString& subKey) const = 0;
    virtual std::optional<QList<Value>> values(Hive hive, const QString& subKey) const = 0;
    virtual std::optional<Value> queryValue(Hive hive, const QString& subKey,
                                            const QString& name) const = 0;
    // Creates or replaces a value of an existing key; false when the key is missing or the
    // write is not allowed.
    virtual bool setValue(Hive hive, const QString& subKey, const Value& value) = 0;
    virtual bool deleteValue(Hive hive, const QString& subKey, const QString& name) = 0;
};

} // namespace platform
