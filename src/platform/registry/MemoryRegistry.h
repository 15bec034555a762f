#pragma once

#include "HiveRegistry.h"

#include <map>

namespace platform {

// A registry that lives only as long as the object; every hive starts empty.
class MemoryRegistry : public HiveRegistry {
protected:
    RegistryNode loadHive(Hive hive) const override;
    bool storeHive(Hive hive, const RegistryNode& root) override;
    bool writable(Hive) const override { return true; }

private:
    std::map<Hive, RegistryNode> m_hives;
};

} // namespace platform
