#pragma once

#include <QList>
#include <QString>

// One program of the service's list; the field names are the element names of the reply.
struct ProgramRecord {
    qint16 ID = 0;
    QString Nome;
    QString DataAgg;
    quint32 V1_Major = 0;
    quint32 V2_Minor = 0;
    quint32 V3_Build = 0;
    quint32 V4_Revision = 0;
    QString URL;             // package of a newer revision
    QString URLFullDownload; // full package of a newer major, minor or build

    bool operator==(const ProgramRecord&) const = default;
};

namespace ProgramData {

// Reads "<document>" holding one element per program. Fields match by their exact names; a later
// field of the same name replaces an earlier one. A program whose ID or any of the four version
// numbers is missing or unreadable is left out. Text that is not well-formed gives no programs.
QList<ProgramRecord> ReadProgramRecords(const QString& document);

} // namespace ProgramData
