#include "about/ClassCheck.h"

#include "about/SoapEnvelope.h"
#include "about/SoapReply.h"
#include "about/UpdateDecision.h"
#include "core/FourPartVersion.h"
#include "core/ModulePUB.h"
#include "platform/Internet.h"
#include "platform/Services.h"

#include <algorithm>

namespace {

// The namespace goes into a header line: no control characters.
bool usableNamespace(const QString& ns) {
    return !ns.isEmpty() && std::none_of(ns.cbegin(), ns.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f;
    });
}

QString decodeReply(const QByteArray& body) {
    QString text = QString::fromUtf8(body);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

} // namespace

ClassCheck::ClassCheck(const platform::Services& services, int timeoutMs)
    : services(services), timeoutMs(timeoutMs) {}

bool ClassCheck::checkUpdates(qint16 IDSoftware, const QString& versioneAttuale,
                              bool& AggiornamentoDisponibile, QString& versioneAggiornamento,
                              QString& urlDownload, QString& ERRORE) {
    AggiornamentoDisponibile = false;
    versioneAggiornamento.clear();
    urlDownload.clear();
    ERRORE.clear();
    if (waiting) {
        ERRORE = QueryRunning;
        return false;
    }

    const QString ns =
        ModulePUB::GetSetting(services, ServiceNamespaceKey, ServiceNamespaceDefault);
    const QUrl address(ModulePUB::GetSetting(services, ServiceAddressKey, ServiceAddressDefault));
    QString document;
    if (usableNamespace(ns))
        document = callSoapService(address, ProgramData::GetDatiProgrammiAction(ns),
                                   ProgramData::GetDatiProgrammiEnvelope(ns), ERRORE);
    else
        ERRORE = BadNamespace;

    bool result = false;
    if (ERRORE.isEmpty()) {
        parseDatiProgrammi(document);
        if (const auto current = core::FourPartVersion::readFirstFour(versioneAttuale)) {
            const auto decision = ProgramData::DecideUpdate(programs, IDSoftware, *current);
            AggiornamentoDisponibile = decision.newer;
            versioneAggiornamento = decision.newVersion;
            urlDownload = decision.downloadUrl;
            result = !urlDownload.isEmpty();
        } else {
            ERRORE = BadVersion + versioneAttuale;
        }
    }
    storedAvailable = AggiornamentoDisponibile;
    storedUrl = urlDownload;
    storedError = ERRORE;
    return result;
}

QString ClassCheck::callSoapService(const QUrl& address, const QString& action,
                                    const QString& envelope, QString& error) {
    error.clear();
    const platform::HttpHeaders headers{{"Content-Type", "text/xml; charset=utf-8"},
                                        {"SOAPAction", action.toUtf8()}};
    if (!services.internet) {
        error = ConnectionFailed;
        return {};
    }
    waiting = true;
    platform::HttpCall* call =
        services.internet->post(address, headers, envelope.toUtf8(), timeoutMs, MaxReplyBytes);
    const platform::HttpResult answer = platform::waitForCall(call);
    waiting = false;

    const ProgramData::SoapReply reply =
        ProgramData::LocateDatiProgrammiResult(decodeReply(answer.body));
    if (answer.status != 0 && reply.kind == ProgramData::SoapReply::Kind::Fault) {
        error = FaultPrefix + reply.text;
        return {};
    }
    if (answer.status != 200 || reply.kind != ProgramData::SoapReply::Kind::Result) {
        error = ConnectionFailed;
        return {};
    }
    if (reply.text.isEmpty())
        return {};
    return QStringLiteral("<document>") + reply.text + QStringLiteral("</document>");
}

void ClassCheck::parseDatiProgrammi(const QString& document) {
    programs = ProgramData::ReadProgramRecords(document);
}
