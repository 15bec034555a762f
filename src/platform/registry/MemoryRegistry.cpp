/*
 * Keeps hives in a map; one never stored loads as an empty node, and storing always reports
 * success.
 */
#include "MemoryRegistry.h"

namespace platform {

RegistryNode MemoryRegistry::loadHive(Hive hive) const {
    const auto it = m_hives.find(hive);
    return it == m_hives.end() ? RegistryNode{} : it->second;
}

bool MemoryRegistry::storeHive(Hive hive, const RegistryNode& root) {
    m_hives[hive] = root;
    return true;
}

} // namespace platform
