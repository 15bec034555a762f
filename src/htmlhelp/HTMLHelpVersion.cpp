// Which help viewer and browser engine are installed, found through their class registrations,
// and whether they reach the minimums a caller chooses by code.
#include "HTMLHelp.h"

#include "PathHelpers.h"
#include "VersionTables.h"

#include "platform/FileFinder.h"
#include "platform/FileVersion.h"
#include "platform/Services.h"

namespace {

const QString HHServerKey =
    QStringLiteral("CLSID\\{4662DAB0-D393-11D0-9A56-00C04FB68B66}\\InprocServer32");
const QString IEServerKey =
    QStringLiteral("CLSID\\{0A89A860-D7B1-11CE-8350-444553540000}\\InProcServer32");
const QString HHTypeLibKey =
    QStringLiteral("SOFTWARE\\Classes\\TypeLib\\{ADB880A2-D8FF-11CF-9377-00AA003B7A11}");

} // namespace

// Without a file version service the result is "0.00.0000", the same as for an all-zero record.
QString HTMLHelp::GetFileVersion(const QString& path) const {
    std::optional<platform::FixedFileVersion> version;
    if (m_services.fileVersion)
        version = m_services.fileVersion->read(path);
    // A file without version information reads as the all-zero record.
    return VersionText(version.value_or(platform::FixedFileVersion{}));
}

// Takes the server's path from the default value of its class key, lengthens short names, looks
// for the file and reads its version. On failure, version keeps what it held before: a missing
// registration or file raises an error message, a missing file finder ends the call silently.
void HTMLHelp::GetServerVersion(const QString& classKey, const QString& notRegistered,
                                const QString& notFound, QString& version) {
    const RegValueEntry server = FindRegValue(QStringLiteral("HKCR"), classKey, QString());
    if (server.Entry.isEmpty()) {
        ErrorMsg(notRegistered);
        return;
    }
    // The default value has an empty name, so its entry is "=", the path, NUL and CR. Dropping one
    // character and cutting at the NUL leaves the path.
    QString path = server.Entry.mid(1);
    StripNull(path);
    if (!m_services.fileFinder)
        return;
    path = GetLongPath(path, *m_services.fileFinder, GetOSVersion());
    if (!m_services.fileFinder->findFirst(path)) {
        ErrorMsg(notFound);
        return;
    }
    version = GetFileVersion(path);
}

void HTMLHelp::GetHHVersion() {
    GetServerVersion(HHServerKey,
                     QStringLiteral("Hhctrl.ocx is not registered.  ") +
                         QStringLiteral("Please install HTML Help."),
                     QStringLiteral("Hhctrl.ocx is not in its registered location.  ") +
                         QStringLiteral("Please reinstall HTML Help."),
                     m_HHVersion);
}

void HTMLHelp::GetIEVersion() {
    GetServerVersion(IEServerKey,
                     QStringLiteral("Shdocvw.dll is not registered.  ") +
                         QStringLiteral("Please install Internet Explorer."),
                     QStringLiteral("Internet Explorer is not in its registered location.  ") +
                         QStringLiteral("Please reinstall Internet Explorer."),
                     m_IEVersion);
}

// Reads the version only when none is stored, while HHVersion() reads it on every call. A stored
// "unknown" from HHVerifyMinConfig therefore counts as a version here, and its friendly name is
// "unknown" too.
void HTMLHelp::GetHHFriendlyName() {
    if (m_HHVersion.isEmpty())
        GetHHVersion();
    m_HHFriendlyName = HHFriendlyNameOf(m_HHVersion);
}

void HTMLHelp::GetIEFriendlyName() {
    if (m_IEVersion.isEmpty())
        GetIEVersion();
    m_IEFriendlyName = IEFriendlyNameOf(m_IEVersion);
}

// Both programs must reach their minimum. Viewer code 16 asks for "4.72.7290", which
// "4.74.8702.00" passes at its second part, 74 against 72. A version that is still empty after the
// reading fails, since VersionReaches cannot split it into numbers.
bool HTMLHelp::HHVerifyMinConfig(qint32 MinHHVersion, qint32 MinIEVersion) {
    GetHHVersion();
    GetIEVersion();
    bool viewerPasses = false;
    if (const auto minimum = HHMinimumVersion(MinHHVersion))
        viewerPasses = VersionReaches(m_HHVersion, *minimum);
    else
        m_HHVersion = QStringLiteral("unknown");
    bool enginePasses = false;
    if (const auto minimum = IEMinimumVersion(MinIEVersion))
        enginePasses = VersionReaches(m_IEVersion, *minimum);
    else
        m_IEVersion = QStringLiteral("unknown");
    // The names come after the checks, so that a version replaced by "unknown" gets a matching
    // friendly name.
    GetHHFriendlyName();
    GetIEFriendlyName();
    return viewerPasses && enginePasses;
}

// Judges by the type library key alone; neither the viewer's file nor its version is looked at.
bool HTMLHelp::HHInstalled() const {
    return EnumRegSubKeys(HHTypeLibKey);
}

QString HTMLHelp::HHVersion() {
    GetHHVersion();
    return m_HHVersion;
}

QString HTMLHelp::IEVersion() {
    GetIEVersion();
    return m_IEVersion;
}

QString HTMLHelp::HHFriendlyName() {
    GetHHFriendlyName();
    return m_HHFriendlyName;
}

QString HTMLHelp::IEFriendlyName() {
    GetIEFriendlyName();
    return m_IEFriendlyName;
}
