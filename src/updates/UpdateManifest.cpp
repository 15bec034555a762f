/*
 * Turns the bytes of an update manifest into an UpdateManifest, all or nothing: a member that is
 * missing though required, or has the wrong type, ends the parse without a value. Language codes
 * are trimmed and upper-cased both when notes are stored and when they are looked up, so a lookup
 * for " en " finds notes published under "En".
 */
#include "updates/UpdateManifest.h"

#include "updates/UpdaterParameters.h"

#include <QJsonDocument>
#include <QJsonObject>

QString UpdateManifest::notesFor(const QString& language) const {
    const QString code = language.trimmed().toUpper();
    // Presence decides, not content: an empty note in the asked language is returned as it is,
    // without falling back to English.
    if (notes.contains(code))
        return notes.value(code);
    return notes.value(QStringLiteral("EN"));
}

std::optional<UpdateManifest> ParseUpdateManifest(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();

    UpdateManifest manifest;
    const QJsonValue version = object.value(QLatin1String("version"));
    const QJsonValue package = object.value(QLatin1String("package"));
    if (!version.isString() || !package.isString())
        return std::nullopt;
    manifest.version = version.toString();
    const auto number = core::FourPartVersion::read(manifest.version);
    if (!number)
        return std::nullopt;
    manifest.number = *number;
    manifest.packageUrl = package.toString();
    if (!IsAcceptablePackageAddress(manifest.packageUrl))
        return std::nullopt;

    // A missing "minor" is undefined and reads as false; an explicit null is neither undefined nor
    // a bool and refuses the manifest.
    const QJsonValue minor = object.value(QLatin1String("minor"));
    if (!minor.isUndefined() && !minor.isBool())
        return std::nullopt;
    manifest.minor = minor.toBool(false);

    const QJsonValue notes = object.value(QLatin1String("notes"));
    if (!notes.isUndefined()) {
        if (!notes.isObject())
            return std::nullopt;
        const QJsonObject byLanguage = notes.toObject();
        for (auto it = byLanguage.begin(); it != byLanguage.end(); ++it) {
            if (!it.value().isString())
                return std::nullopt;
            // Keys that differ only in case or outer blanks share one entry, and the one visited
            // last stays.
            manifest.notes.insert(it.key().trimmed().toUpper(), it.value().toString());
        }
    }
    return manifest;
}
