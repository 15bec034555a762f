#include "platform/Internet.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

namespace platform {

namespace {

// The continuation of one call, shared by its end and by the ends of its owners.
struct Continuation {
    std::function<void(const HttpResult&)> done;
    QList<QPointer<QObject>> owners;

    // Runs done at most once, and only while every owner is still there.
    void run(const HttpResult& result) {
        auto f = std::move(done);
        done = nullptr;
        for (const QPointer<QObject>& owner : owners)
            if (!owner)
                return;
        if (f)
            f(result);
    }
};

} // namespace

void whenFinished(HttpCall* call, std::initializer_list<QObject*> owners,
                  std::function<void(const HttpResult&)> done) {
    auto continuation = std::make_shared<Continuation>();
    continuation->done = std::move(done);
    QObject* context = nullptr;
    for (QObject* owner : owners) {
        if (!owner)
            continue;
        continuation->owners.append(owner);
        if (!context)
            context = owner;
    }

    // An ended call is deleted soon: what it came to is handed on through an owner.
    auto later = [continuation, context](const HttpResult& result) {
        QMetaObject::invokeMethod(
            context ? context : QCoreApplication::instance(),
            [continuation, result] { continuation->run(result); }, Qt::QueuedConnection);
    };
    if (!call) {
        HttpResult none;
        none.error = QStringLiteral("No request was made.");
        later(none);
        return;
    }
    // An owner that goes away drops the continuation before the abort can end the call.
    for (const QPointer<QObject>& owner : continuation->owners) {
        QObject::connect(owner, &QObject::destroyed, call, [continuation, call] {
            continuation->done = nullptr;
            call->abort();
        });
    }
    if (call->isFinished()) {
        later(call->result());
        return;
    }
    QObject::connect(call, &HttpCall::finished, call, [continuation, call] {
        const HttpResult result = call->result();
        continuation->run(result);
    });
}

} // namespace platform
