// A reply of the program-data service of any content: the result is located, its records read
// and the update decided, the way the service client does it.
#include "about/ProgramRecord.h"
#include "about/SoapReply.h"
#include "about/UpdateDecision.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString reply =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProgramData::SoapReply located = ProgramData::LocateDatiProgrammiResult(reply);
    if (located.kind == ProgramData::SoapReply::Kind::Result && !reply.contains(located.text))
        std::abort(); // the result is a piece of the reply as it stands

    // The records as the client reads them from a located result, and from the raw text too.
    for (const QString& text : {located.text, reply}) {
        const QList<ProgramRecord> programs = ProgramData::ReadProgramRecords(
            QStringLiteral("<document>") + text + QStringLiteral("</document>"));
        for (const qint16 id : {qint16(26), qint16(-1)}) {
            const ProgramData::UpdateDecision decision =
                ProgramData::DecideUpdate(programs, id, {2026, 12, 0, 1});
            if (!decision.newer && !decision.downloadUrl.isEmpty())
                std::abort(); // a download address without a newer version
        }
    }
    return 0;
}
