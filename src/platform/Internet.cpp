#include "platform/Internet.h"

#include <QEventLoop>
#include <QPointer>

namespace platform {

HttpResult waitForCall(HttpCall* call) {
    if (!call) {
        HttpResult none;
        none.error = QStringLiteral("No request was made.");
        return none;
    }
    QPointer<HttpCall> guard(call);
    if (!call->isFinished()) {
        QEventLoop loop;
        QObject::connect(call, &HttpCall::finished, &loop, &QEventLoop::quit);
        QObject::connect(call, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!guard) {
        HttpResult gone;
        gone.error = QStringLiteral("The request was cancelled.");
        return gone;
    }
    return guard->result();
}

} // namespace platform
