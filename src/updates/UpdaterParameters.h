#pragma once

#include <QString>
#include <optional>

// The hand-over to the collection's updater "upd.exe": its one parameter holds the launcher's
// path, the package address and a language flag joined by "|". The updater start of the status
// bar and the About window's update link both build it here.

// An address the updater may be given: absolute http or https with a host, and nothing in it
// that would split or end the parameter ("|", white space, control characters).
bool IsAcceptablePackageAddress(const QString& address);

// The mirror of a package in the "upd" folder beside it: "upd/" goes before the last path element
// and every "exe" of that element becomes "zip" (case counts). Without any "/" only the
// replacement is made.
QString MirrorCandidate(const QString& address);

// "1" for the language code "IT" exactly, "2" for any other.
QString LanguageFlag(const QString& language);

// path "|" address "|" flag, or no value when the address is not acceptable or the path or the
// flag holds a "|" and would shift the fields.
std::optional<QString> UpdaterParameterString(const QString& launcherPath,
                                              const QString& packageAddress,
                                              const QString& languageFlag);
