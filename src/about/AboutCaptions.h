#pragma once

#include <QString>

// The About window's own captions: Italian for the language code "IT" exactly, English for any
// other code. They come from no string table.
struct AboutCaptions {
    QString VersionCaption;
    QString WaitCaption;
    QString NoConnectionCaption;
    QString NewVersionCaption;
    QString UpgradeTypeCaption;
    QString UpgradeLinkCaption;
    QString UpToDateCaption;
};

AboutCaptions AboutCaptionsFor(const QString& language);
