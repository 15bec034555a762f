#pragma once

#include "about/ProgramRecord.h"
#include "core/FourPartVersion.h"

#include <QList>

namespace ProgramData {

struct UpdateDecision {
    bool newer = false;
    QString newVersion;  // the record's four numbers, when newer
    QString downloadUrl; // URL for a newer revision, URLFullDownload for anything more
};

// Looks at the first program whose ID is id only. Its numbers are compared with current part by
// part, as unsigned numbers; the first pair that differs decides.
UpdateDecision DecideUpdate(const QList<ProgramRecord>& programs, qint16 id,
                            const core::FourPartVersion& current);

} // namespace ProgramData
