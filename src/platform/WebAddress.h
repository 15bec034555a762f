#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// True for an absolute http or https address with a host: the only addresses the launcher
// opens, fetches or passes on.
bool isWebAddress(const QUrl& address);
// The same test for an address written as text; the text is read strictly, not guessed at.
bool isWebAddress(const QString& address);
// A web address that paths can be appended to: one with neither a query nor a fragment.
bool isWebSite(const QString& address);

} // namespace platform
