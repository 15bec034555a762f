#include "DemoLauncher.h"
#include "LoopbackHttpServer.h"
#include "updates/WebAddresses.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>
#include <functional>

// How often the launcher wakes up once it has nothing left to do: started as the user starts it,
// its update check answered by a server of our own that knows only an older version.
namespace {

constexpr int CheckWaitMs = 40000; // the check starts on the 21st one-second tick
constexpr int SettleMs = 2000;     // the check's last answer is handled and the panes redrawn
constexpr int CountMs = 10000;

// Runs this process's events until done() holds or the time is up; true when done() held.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

// For each thread of the process, how often it gave up the processor (waiting, or pushed off it).
QHash<QString, qint64> contextSwitches(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    QHash<QString, qint64> switches;
    for (const QString& thread : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(thread + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue; // the thread has ended since the listing
        qint64 total = 0;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") ||
                line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        switches.insert(thread, total);
    }
    return switches;
}

// The switches between two readings, counted per thread: a thread that ended in between takes its
// whole count with it and must not make the difference smaller.
qint64 switchesBetween(const QHash<QString, qint64>& before, const QHash<QString, qint64>& after) {
    qint64 total = 0;
    for (auto thread = after.begin(); thread != after.end(); ++thread)
        total += thread.value() - before.value(thread.key(), 0);
    return total;
}

bool sawRequest(const LoopbackHttpServer& server, const QByteArray& method) {
    for (const LoopbackHttpServer::Request& request : server.requests)
        if (request.method == method)
            return true;
    return false;
}

void endLauncher(QProcess& launcher) {
    launcher.terminate();
    if (!launcher.waitForFinished(5000)) {
        launcher.kill();
        launcher.waitForFinished(5000);
    }
}

// Wake-ups per second of the launcher over CountMs, once its update check has finished: the
// time figure is the counting window, the rate goes to the label.
void BM_IdleWakeups(benchmark::State& state) {
    LoopbackHttpServer server;
    LoopbackHttpServer::Answer manifest;
    manifest.headers = {{"Content-Type", "application/json"}};
    manifest.body = R"({"version": "2026.1.0.0", "package": ")" +
                    server.url(QStringLiteral("/files/Benchlight_setup.exe")).toEncoded() +
                    R"(", "minor": false})";
    server.enqueue(manifest); // the manifest, then the connection test's HEAD answered with 200

    LauncherServices settings;
    ModulePUB::SaveSetting(settings.services, Module_Update::UpdateSiteKey,
                           server.url().toString());
    QProcessEnvironment environment = offscreenEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.settingsPath());
    // A proxy from the surroundings must not stand between the launcher and the loopback server.
    environment.insert(QStringLiteral("no_proxy"), QStringLiteral("*"));
    environment.insert(QStringLiteral("NO_PROXY"), QStringLiteral("*"));

    for (auto _ : state) {
        QProcess launcher;
        launcher.setProcessEnvironment(environment);
        launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        launcher.start(demoLauncherFolder() + QStringLiteral("/Benchlight.exe"));
        if (!launcher.waitForStarted(10000)) {
            state.SkipWithError("the launcher did not start");
            return;
        }
        const auto running = [&] { return launcher.state() == QProcess::Running; };
        const bool checked =
            runEventsUntil([&] { return !running() || sawRequest(server, "HEAD"); }, CheckWaitMs);
        if (!checked || !running() || !sawRequest(server, "GET")) {
            endLauncher(launcher);
            state.SkipWithError("the launcher's update check did not reach the server");
            return;
        }
        runEventsUntil([&] { return !running(); }, SettleMs);

        const QHash<QString, qint64> before = contextSwitches(launcher.processId());
        QElapsedTimer window;
        window.start();
        runEventsUntil([&] { return !running(); }, CountMs);
        const QHash<QString, qint64> after = contextSwitches(launcher.processId());
        const double seconds = window.nsecsElapsed() / 1e9;
        const bool stillRunning = running();
        endLauncher(launcher);
        if (before.isEmpty() || after.isEmpty() || !stillRunning) {
            state.SkipWithError("the launcher ended while idle");
            return;
        }
        state.SetIterationTime(seconds);
        state.SetLabel(
            QByteArray::number(switchesBetween(before, after) / seconds, 'f', 2).toStdString());
    }
}
BENCHMARK(BM_IdleWakeups)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
