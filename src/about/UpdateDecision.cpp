#include "about/UpdateDecision.h"

namespace ProgramData {

UpdateDecision DecideUpdate(const QList<ProgramRecord>& programs, qint16 id,
                            const core::FourPartVersion& current) {
    for (const ProgramRecord& program : programs) {
        if (program.ID != id)
            continue;
        const core::FourPartVersion offered{
            {program.V1_Major, program.V2_Minor, program.V3_Build, program.V4_Revision}};
        if (offered <= current)
            return {};
        return {true, offered.text(),
                offered.differingPart(current) == 3 ? program.URL : program.URLFullDownload};
    }
    return {};
}

} // namespace ProgramData
