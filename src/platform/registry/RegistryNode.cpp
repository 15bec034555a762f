/*
 * Holds the key tree of a hive: finds, creates and removes keys by path, edits their values and
 * converts the tree to and from JSON. All path methods cut paths with pathParts() and compare
 * names through sameName(), so they agree on which key a path means. Setting and reading back both
 * keep value names unique within a key.
 */
#include "RegistryNode.h"

#include <QJsonArray>

namespace platform {

namespace {

// Empty parts are dropped, so "\Software\\App" gives "Software" and "App", and an empty path gives
// no parts.
QStringList pathParts(const QString& path) {
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// In the order of Registry::ValueType, whose values count from 1: REG_SZ at index 0 is type 1. A
// new type needs its name here and a higher bound in typeFromName().
const QString TypeNames[] = {QStringLiteral("REG_SZ"), QStringLiteral("REG_EXPAND_SZ"),
                             QStringLiteral("REG_BINARY"), QStringLiteral("REG_DWORD")};

QString typeName(Registry::ValueType type) {
    return TypeNames[static_cast<int>(type) - 1];
}

std::optional<Registry::ValueType> typeFromName(const QString& name) {
    for (int i = 0; i < 4; ++i) {
        if (TypeNames[i] == name)
            return static_cast<Registry::ValueType>(i + 1);
    }
    return std::nullopt;
}

} // namespace

// Goes down one level for each part. A path without parts gives this node itself, which remove()
// relies on for keys directly below it.
const RegistryNode* RegistryNode::find(const QString& path) const {
    const RegistryNode* node = this;
    for (const QString& part : pathParts(path)) {
        const RegistryNode* next = nullptr;
        for (const RegistryNode& key : node->keys) {
            if (sameName(key.name, part)) {
                next = &key;
                break;
            }
        }
        if (!next)
            return nullptr;
        node = next;
    }
    return node;
}

RegistryNode* RegistryNode::find(const QString& path) {
    // Shares the const search; the cast only takes back the const that as_const added.
    return const_cast<RegistryNode*>(std::as_const(*this).find(path));
}

RegistryNode& RegistryNode::create(const QString& path) {
    RegistryNode* node = this;
    for (const QString& part : pathParts(path)) {
        RegistryNode* next = node->find(part);
        if (!next) {
            node->keys.push_back(RegistryNode{part, {}, {}});
            // Taken after the push_back, which may move the siblings in memory. For the same
            // reason a reference from create() holds only until the list of keys around it
            // changes.
            next = &node->keys.back();
        }
        node = next;
    }
    return *node;
}

bool RegistryNode::remove(const QString& path) {
    QStringList parts = pathParts(path);
    // An empty path would mean this node, which cannot remove itself.
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    // For "A\B\C" the parent is "A\B"; for "A" alone the joined path is empty and the parent is
    // this node.
    RegistryNode* parent = find(parts.join(QLatin1Char('\\')));
    if (!parent)
        return false;
    for (auto it = parent->keys.begin(); it != parent->keys.end(); ++it) {
        if (sameName(it->name, last)) {
            if (!it->keys.empty())
                return false;
            parent->keys.erase(it);
            return true;
        }
    }
    return false;
}

const Registry::Value* RegistryNode::value(const QString& valueName) const {
    for (const Registry::Value& v : values) {
        if (sameName(v.name, valueName))
            return &v;
    }
    return nullptr;
}

// A value of the same name keeps its place and the spelling of its name; only type and data
// change.
void RegistryNode::setValue(const Registry::Value& newValue) {
    for (Registry::Value& v : values) {
        if (sameName(v.name, newValue.name)) {
            v.type = newValue.type;
            v.data = newValue.data;
            return;
        }
    }
    values.append(newValue);
}

bool RegistryNode::removeValue(const QString& valueName) {
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (sameName(values[i].name, valueName)) {
            values.removeAt(i);
            return true;
        }
    }
    return false;
}

QJsonObject RegistryNode::toJson() const {
    QJsonArray valueArray;
    for (const Registry::Value& v : values) {
        valueArray.append(QJsonObject{{QStringLiteral("name"), v.name},
                                      {QStringLiteral("type"), typeName(v.type)},
                                      {QStringLiteral("data"), v.data}});
    }
    QJsonArray keyArray;
    for (const RegistryNode& key : keys)
        keyArray.append(key.toJson());
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("values"), valueArray},
                       {QStringLiteral("keys"), keyArray}};
}

RegistryNode RegistryNode::fromJson(const QJsonObject& object) {
    RegistryNode node;
    node.name = object.value(QStringLiteral("name")).toString();
    for (const QJsonValue& item : object.value(QStringLiteral("values")).toArray()) {
        const QJsonObject v = item.toObject();
        const auto type = typeFromName(v.value(QStringLiteral("type")).toString());
        if (!type)
            continue;
        // Goes through setValue(), so of two values with the same name the later one's type and
        // data win.
        node.setValue({v.value(QStringLiteral("name")).toString(), *type,
                       v.value(QStringLiteral("data")).toString()});
    }
    for (const QJsonValue& item : object.value(QStringLiteral("keys")).toArray()) {
        RegistryNode key = fromJson(item.toObject());
        // A name that is empty or holds a backslash could never be reached by a path. Of keys that
        // differ only in case the first stays, as find() would never get to the second.
        if (!key.name.isEmpty() && !key.name.contains(QLatin1Char('\\')) && !node.find(key.name))
            node.keys.push_back(std::move(key));
    }
    return node;
}

} // namespace platform
