#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

class FileWriter;

// Replaces the file at path with bytes: through a temporary file beside it that takes the file's
// place only once every byte was written, flushed and synced. After any failure the file is as
// it was, the temporary file is gone, and the result is the system's reason ("No space left on
// device"); no value when the file was replaced.
std::optional<QString> replaceFile(FileWriter& writer, const QString& path,
                                   const QByteArray& bytes);

// The system's text for an error number.
QString systemErrorText(int error);

} // namespace platform
