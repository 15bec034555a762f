/*
 * Upper-cases the text once so that the comparisons ignore case. Blanks are not trimmed and long
 * names are not known, so "HKEY_LOCAL_MACHINE" gives no value.
 */
#include "GetRootKey.h"

std::optional<platform::Registry::Hive> GetRootKey(const QString& root) {
    using Hive = platform::Registry::Hive;
    const QString upper = root.toUpper();
    if (upper == QLatin1String("HKCR"))
        return Hive::ClassesRoot;
    if (upper == QLatin1String("HKCU"))
        return Hive::CurrentUser;
    if (upper == QLatin1String("HKLM"))
        return Hive::LocalMachine;
    if (upper == QLatin1String("HKU"))
        return Hive::Users;
    if (upper == QLatin1String("HKCC"))
        return Hive::CurrentConfig;
    if (upper == QLatin1String("HKDD"))
        return Hive::DynData;
    return std::nullopt;
}
