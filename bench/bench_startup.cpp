#include "DemoLauncher.h"
#include "mainwindow/MDIForm1.h"
#include "startup/Main.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

// Building and showing the main window, and the cost of a whole start, each beside a minimal Qt
// Widgets program that shows one main window (the floor).
namespace {

const char* const StartChild = "--start-launcher";
const char* const StartFloorChild = "--start-floor";

// Processor time this process has used so far, in seconds, and its peak resident size in MB.
void reportUsage() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%.6f %.1f\n", cpu, usage.ru_maxrss / 1024.0);
    std::fflush(stdout);
}

// The whole start as the program makes it: splash, main window, update component.
int runLauncherStart(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LauncherServices launcher;
    std::unique_ptr<MDIForm1> mainWindow;
    Startup::StartOptions options;
    options.showMainWindow = [&] {
        mainWindow = std::make_unique<MDIForm1>(launcher.services, launcher.run);
        mainWindow->Show();
    };
    Startup::Main(launcher.services, launcher.run, options);
    reportUsage();
    return mainWindow && mainWindow->isVisible() ? 0 : 1;
}

// The floor: a Qt Widgets program that shows one main window and has drawn it once.
int runFloorStart(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Benchlight")));
    window.showMaximized();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    app.exec();
    reportUsage();
    return 0;
}

struct ChildUsage {
    double cpuSeconds = 0;
    double peakMb = 0;
    bool ok = false;
};

ChildUsage runChild(const char* mode) {
    QProcess child;
    child.setProcessEnvironment(offscreenEnvironment());
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    ChildUsage usage;
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return usage;
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return usage;
    usage.cpuSeconds = figures[0].toDouble(&usage.ok);
    usage.peakMb = figures[1].toDouble();
    return usage;
}

// A whole start in a fresh process. Its processor time is the time figure; its peak memory, in
// MB, goes to the label, which scripts/bench reads for the MB targets.
void measureStart(benchmark::State& state, const char* mode, bool memory) {
    for (auto _ : state) {
        const ChildUsage usage = runChild(mode);
        if (!usage.ok) {
            state.SkipWithError("the start did not complete");
            return;
        }
        state.SetIterationTime(usage.cpuSeconds);
        if (memory)
            state.SetLabel(QByteArray::number(usage.peakMb, 'f', 1).toStdString());
    }
}

void BM_StartCpu(benchmark::State& state) {
    measureStart(state, StartChild, false);
}
void BM_StartCpuFloor(benchmark::State& state) {
    measureStart(state, StartFloorChild, false);
}
void BM_StartPeakMemory(benchmark::State& state) {
    measureStart(state, StartChild, true);
}
void BM_StartPeakMemoryFloor(benchmark::State& state) {
    measureStart(state, StartFloorChild, true);
}
BENCHMARK(BM_StartCpu)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartCpuFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartPeakMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartPeakMemoryFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ShowMainWindow(benchmark::State& state) {
    LauncherServices launcher;
    for (auto _ : state) {
        auto window = std::make_unique<MDIForm1>(launcher.services, launcher.run);
        window->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowMainWindow)->Unit(benchmark::kMillisecond);

void BM_ShowPlainMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("Benchlight")));
        window->showMaximized();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowPlainMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 2 && std::strcmp(argv[1], StartChild) == 0)
        return runLauncherStart(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], StartFloorChild) == 0)
        return runFloorStart(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
