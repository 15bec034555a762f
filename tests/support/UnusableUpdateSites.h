#pragma once

#include <QList>
#include <QString>
#include <utility>

// Update sites as a hand edit of the settings file may leave them, none an http or https site
// that paths can be appended to: each counts as no site stored, wherever the site is used.
inline const QList<std::pair<const char*, QString>> UnusableUpdateSites{
    {"no scheme", QStringLiteral("www.example.com")},
    {"another scheme", QStringLiteral("ftp://host")},
    {"a local file", QStringLiteral("file:///etc")},
    {"a query", QStringLiteral("https://host/?a=1")},
    {"a fragment", QStringLiteral("https://host/#x")},
    {"blanks only", QStringLiteral("   ")},
    {"a bare host with a path", QStringLiteral("host/path")},
    {"no host", QStringLiteral("https:///path")},
};
