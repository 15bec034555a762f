// An update manifest of any content: whatever is accepted names a version and a package address
// the updater may be given.
#include "updates/UpdateManifest.h"
#include "updates/UpdaterParameters.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<UpdateManifest> manifest = ParseUpdateManifest(bytes);
    if (!manifest)
        return 0;
    if (!IsAcceptablePackageAddress(manifest->packageUrl) ||
        !UpdaterParameterString(QStringLiteral("/opt/Benchlight/Benchlight.exe"),
                                manifest->packageUrl, QStringLiteral("1")))
        std::abort(); // an address that must never reach the updater
    (void)manifest->notesFor(QStringLiteral("IT"));
    (void)MirrorCandidate(manifest->packageUrl);
    return 0;
}
