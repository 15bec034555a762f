#include "about/UpdateDecision.h"

namespace ProgramData {

UpdateDecision DecideUpdate(const QList<ProgramRecord>& programs, qint16 id,
                            const FourPartVersion& current) {
    for (const ProgramRecord& program : programs) {
        if (program.ID != id)
            continue;
        const FourPartVersion offered{program.V1_Major, program.V2_Minor, program.V3_Build,
                                      program.V4_Revision};
        for (int i = 0; i < 4; ++i) {
            if (offered[i] == current[i])
                continue;
            if (offered[i] < current[i])
                return {};
            return {true, FourPartVersionText(offered),
                    i == 3 ? program.URL : program.URLFullDownload};
        }
        return {};
    }
    return {};
}

} // namespace ProgramData
