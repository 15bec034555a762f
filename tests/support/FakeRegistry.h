#pragma once

#include "platform/registry/MemoryRegistry.h"

// An in-memory registry whose writes can be refused, as for a user without the rights.
class FakeRegistry : public platform::MemoryRegistry {
public:
    bool denyWrites = false;

protected:
    bool writable(Hive) const override { return !denyWrites; }
};
