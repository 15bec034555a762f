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

ClassCheck::ClassCheck(const platform::Services& services, int timeoutMs, QObject* parent)
    : QObject(parent), services(services), timeoutMs(timeoutMs) {}

void ClassCheck::checkUpdates(qint16 IDSoftware, const QString& versioneAttuale) {
    if (waiting) {
        Outcome refused;
        refused.error = QueryRunning;
        QMetaObject::invokeMethod(
            this, [this, refused] { tell(refused); }, Qt::QueuedConnection);
        return;
    }
    waiting = true;
    const QString ns =
        ModulePUB::GetSetting(services, ServiceNamespaceKey, ServiceNamespaceDefault);
    if (!usableNamespace(ns)) {
        QMetaObject::invokeMethod(
            this, [=, this] { answered(IDSoftware, versioneAttuale, QString(), BadNamespace); },
            Qt::QueuedConnection);
        return;
    }
    const QUrl address(ModulePUB::GetSetting(services, ServiceAddressKey, ServiceAddressDefault));
    const platform::HttpHeaders headers{
        {"Content-Type", "text/xml; charset=utf-8"},
        {"SOAPAction", ProgramData::GetDatiProgrammiAction(ns).toUtf8()}};
    platform::HttpCall* call =
        services.internet
            ? services.internet->post(address, headers,
                                      ProgramData::GetDatiProgrammiEnvelope(ns).toUtf8(), timeoutMs,
                                      MaxReplyBytes)
            : nullptr;
    platform::whenFinished(call, {this}, [=, this](const platform::HttpResult& answer) {
        QString error;
        const QString document = readSoapAnswer(answer, error);
        answered(IDSoftware, versioneAttuale, document, error);
    });
}

QString ClassCheck::readSoapAnswer(const platform::HttpResult& answer, QString& error) const {
    error.clear();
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

void ClassCheck::answered(qint16 IDSoftware, const QString& versioneAttuale,
                          const QString& document, const QString& error) {
    waiting = false;
    Outcome outcome;
    outcome.error = error;
    if (outcome.error.isEmpty()) {
        parseDatiProgrammi(document);
        if (const auto current = core::FourPartVersion::readFirstFour(versioneAttuale)) {
            const auto decision = ProgramData::DecideUpdate(programs, IDSoftware, *current);
            outcome.available = decision.newer;
            outcome.version = decision.newVersion;
            outcome.url = decision.downloadUrl;
            outcome.result = !outcome.url.isEmpty();
        } else {
            outcome.error = BadVersion + versioneAttuale;
        }
    }
    storedAvailable = outcome.available;
    storedUrl = outcome.url;
    storedError = outcome.error;
    tell(outcome);
}

void ClassCheck::tell(const Outcome& outcome) {
    Q_EMIT checked(outcome.result, outcome.available, outcome.version, outcome.url, outcome.error);
}

void ClassCheck::parseDatiProgrammi(const QString& document) {
    programs = ProgramData::ReadProgramRecords(document);
}
