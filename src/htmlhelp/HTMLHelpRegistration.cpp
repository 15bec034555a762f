// Registration of help-file folders under the HTML Help key, and the resolution of bare help-file
// names through it before a help command uses them.
#include "HTMLHelp.h"

#include "GetRootKey.h"
#include "PathHelpers.h"

#include "platform/FileFinder.h"
#include "platform/Services.h"

#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// HHRegister writes one value here per help file: the bare file name as value name, and its folder
// with the closing "/" as data.
const QString HTMLHelpKey = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");
// Value names that do not fit this buffer end the enumeration.
constexpr qsizetype NameBufferSize = 2048;

// Replaces every %NAME% of a set environment variable by its value; others stay as written.
QString expandEnvironmentStrings(const QString& text) {
    // At least one character must stand between the signs, so "%%" stays as written. With DOCS set
    // to "/srv/docs", "%DOCS%/help" becomes "/srv/docs/help"; an inserted value is not searched
    // again.
    static const QRegularExpression variable(QStringLiteral("%([^%]+)%"));
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString expanded;
    qsizetype from = 0;
    for (auto it = variable.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        expanded += text.mid(from, match.capturedStart() - from);
        const QString name = match.captured(1);
        expanded += environment.contains(name) ? environment.value(name) : match.captured(0);
        from = match.capturedEnd();
    }
    return expanded + text.mid(from);
}

} // namespace

// Returns the first text value of the key whose name matches, without regard to case. An empty
// name finds the key's default value, which GetServerVersion relies on. The result stays untouched
// when there is no hive, no registry service, no value list or no match.
RegValueEntry HTMLHelp::FindRegValue(const QString& root, const QString& subKey,
                                     const QString& name) const {
    RegValueEntry result;
    const auto hive = GetRootKey(root);
    if (!hive || !m_services.registry)
        return result;
    const auto values = m_services.registry->values(*hive, subKey);
    if (!values)
        return result;
    using Type = platform::Registry::ValueType;
    for (const platform::Registry::Value& value : *values) {
        if (value.name.size() >= NameBufferSize)
            break;
        if (value.type != Type::String && value.type != Type::ExpandString)
            continue;
        if (value.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString data =
            value.type == Type::ExpandString ? expandEnvironmentStrings(value.data) : value.data;
        // The caller's spelling goes back, not the registry's, so HHCheckRegistry can test for a
        // hit with a plain comparison.
        result.ValueName = name;
        // A value "a.chm" with data "/docs/" gives "a.chm=/docs/" plus NUL and CR. HHCheckRegistry
        // and GetServerVersion take this layout apart, so it must not change alone.
        result.Entry = value.name + QLatin1Char('=') + data + QChar(0) + QLatin1Char('\r');
        break;
    }
    return result;
}

// Lists no subkeys: the answer is only whether openKey grants full access to the key in the local
// machine hive.
bool HTMLHelp::EnumRegSubKeys(const QString& subKey) const {
    return m_services.registry &&
           m_services.registry->openKey(platform::Registry::Hive::LocalMachine, subKey,
                                        platform::Registry::Access::All);
}

// Fills the shared record of name, folder and existence that the other methods read right after
// the call. A name without a registry value clears name and folder, so an empty m_HHRegFileName
// means "not registered" to HHRegister and HHUnRegister.
void HTMLHelp::HHCheckRegistry(const QString& FileToCheck) {
    if (FileToCheck.isEmpty())
        return;
    m_HHRegFileExists = false;
    if (!ValidateCHMFile(FileToCheck))
        return;
    const QString bare = BareName(FileToCheck);
    const RegValueEntry found = FindRegValue(QStringLiteral("HKLM"), HTMLHelpKey, bare);
    if (found.ValueName != bare) {
        m_HHRegFileName.clear();
        m_HHRegFilePath.clear();
        return;
    }
    m_HHRegFileName = found.ValueName;
    m_HHRegFilePath = found.Entry.mid(found.Entry.indexOf(QLatin1Char('=')) + 1);
    // Takes off the NUL and CR that FindRegValue appends.
    m_HHRegFilePath.chop(2);
    // The "/" in this path keeps EnsureFileExists from calling back into HHCheckRegistry.
    QString registered = m_HHRegFilePath + QLatin1Char('/') + m_HHRegFileName;
    if (EnsureFileExists(registered))
        m_HHRegFileExists = true;
}

// Turns a bare name into a path in the caller's variable, using the registered folder or else the
// launcher folder, then looks for the file. The new path stays there even when the file is
// missing. A name that holds a "/" is only looked for.
bool HTMLHelp::EnsureFileExists(QString& FileToFind) {
    if (!FileToFind.contains(QLatin1Char('/'))) {
        const QString name = FileToFind;
        HHCheckRegistry(name);
        // HHCheckRegistry can return early and leave an older record in place, so the names must
        // agree before its folder is used.
        if (!m_HHRegFileName.isEmpty() && m_HHRegFileName.compare(name, Qt::CaseInsensitive) == 0)
            FileToFind = m_HHRegFilePath + m_HHRegFileName;
        else
            FileToFind = launcherFolder() + QLatin1Char('/') + name;
    }
    if (!m_services.fileFinder || !m_services.fileFinder->findFirst(FileToFind)) {
        WarningMsg(
            QStringLiteral("The file ") + FileToFind + QStringLiteral(" does not exist.") +
            QChar(10) +
            QStringLiteral("Please make sure the correct path and file name have been specified."));
        return false;
    }
    return true;
}

// The check goes by bare name, so a file of the same name registered from another folder also
// counts as registered. Once the file has been found, the caller's variable ends up holding the
// bare name.
void HTMLHelp::HHRegister(QString& FileToRegister) {
    if (FileToRegister.isEmpty())
        return;
    if (!ValidateCHMFile(FileToRegister))
        return;
    HHCheckRegistry(FileToRegister);
    if (!m_HHRegFileName.isEmpty()) {
        InfoMsg(QStringLiteral("The file ") + FileToRegister +
                QStringLiteral(" is already registered.  ") +
                QStringLiteral("HHRegister will not be run as no action need be taken."));
        return;
    }
    if (!ValidateCHMFile(FileToRegister) || !EnsureFileExists(FileToRegister))
        return;
    // After the check above the name holds its folder, also when it was given bare.
    const QString given = FileToRegister;
    FileToRegister = BareName(FileToRegister);
    // For "/docs/a.chm" the bare name takes 5 of the 11 characters, which leaves "/docs/". The
    // closing "/" is kept because EnsureFileExists joins folder and name without adding one.
    const QString folder = given.left(given.size() - FileToRegister.size());

    using platform::Registry;
    if (!m_services.registry ||
        !m_services.registry->createKey(Registry::Hive::LocalMachine, HTMLHelpKey)) {
        WarningMsg(QStringLiteral("HTML Help Class: HHRegister Error"));
        return;
    }
    m_services.registry->setValue(Registry::Hive::LocalMachine, HTMLHelpKey,
                                  {FileToRegister, Registry::ValueType::String, folder});
    // Reads the value back, so that the record reflects what is now registered.
    HHCheckRegistry(FileToRegister);
}

void HTMLHelp::HHUnRegister(QString& FileToUnRegister) {
    if (FileToUnRegister.isEmpty())
        return;
    if (!ValidateCHMFile(FileToUnRegister))
        return;
    HHCheckRegistry(FileToUnRegister);
    if (m_HHRegFileName.isEmpty()) {
        InfoMsg(QStringLiteral("The file ") + FileToUnRegister +
                QStringLiteral(" is not registered.  ") +
                QStringLiteral("HHUnRegister will not be run as no action need be taken."));
        return;
    }
    FileToUnRegister = BareName(FileToUnRegister);
    using platform::Registry;
    if (m_services.registry && m_services.registry->openKey(Registry::Hive::LocalMachine,
                                                            HTMLHelpKey, Registry::Access::Write))
        m_services.registry->deleteValue(Registry::Hive::LocalMachine, HTMLHelpKey,
                                         FileToUnRegister);
    // After a deletion this lookup finds nothing and clears the record; if the value is still
    // there, the record stays filled.
    HHCheckRegistry(FileToUnRegister);
}

// Selection 1 gives a full path, while 2 gives a bare name that still has to be resolved; other
// numbers give a null text.
QString HTMLHelp::HHSetHelpFile(qint16 intSelHelpFile) const {
    switch (intSelHelpFile) {
    case 1:
        return launcherFolder() + QStringLiteral("/Library.chm");
    case 2:
        return QStringLiteral("Library.txt");
    default:
        return QString();
    }
}
