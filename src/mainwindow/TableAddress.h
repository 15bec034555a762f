#pragma once

#include <QString>

// A web address held in the string table. Id-display mode puts the id in front of shown texts,
// never in front of an address that is opened or fetched.
QString TableAddress(qint32 id, const QString& defaultValue);
