#pragma once

#include "platform/Registry.h"

#include <optional>

// The hive named by a root abbreviation ("HKLM", "hkcu", ...); no value for any other text.
std::optional<platform::Registry::Hive> GetRootKey(const QString& root);
