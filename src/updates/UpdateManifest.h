#pragma once

#include "core/FourPartVersion.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

// The update manifest the maker publishes for a product (docs/update-manifest.md).
struct UpdateManifest {
    QString version; // as written in the manifest
    core::FourPartVersion number;
    QString packageUrl;
    bool minor = false;
    // Release notes by upper-case language code.
    QMap<QString, QString> notes;

    // The notes in the given language, else in English, else none.
    QString notesFor(const QString& language) const;
};

// No value unless the text is a JSON object with a readable "version" and an acceptable
// "package" address, and any "minor" and "notes" have the right types.
std::optional<UpdateManifest> ParseUpdateManifest(const QByteArray& json);
