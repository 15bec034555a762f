#include "BenchMain.h"
#include "DemoLauncher.h"
#include "mainwindow/MDIForm1.h"
#include "startup/Main.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <vector>

// Building and showing the main window, and the cost of a whole start, each beside a plain Qt
// Widgets program that shows a main window (the floor).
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

// Ends the event loop once the window it watches has been drawn.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting) {
            quitting = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting = false;
};

// The whole start as the program makes it: splash, main window, update component.
int runLauncherStart(int argc, char* argv[]) {
    QApplication app(argc, argv);
    LauncherServices launcher(platform::IniSettingsStore::defaultFolder());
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

// The floor: a plain Qt Widgets program that shows a maximised main window with as many buttons
// and labels as the launcher's ribbon and board (17 and 16) and a status bar, and has drawn it.
int runFloorStart(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    for (int i = 0; i < 17; ++i)
        grid->addWidget(new QPushButton(QStringLiteral("Tool %1").arg(i + 1)), 0, i);
    for (int i = 0; i < 16; ++i)
        grid->addWidget(new QLabel(QStringLiteral("Description %1").arg(i + 1)), 1 + i / 8, i % 8);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Benchlight"));
    QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.showMaximized();
    app.exec();
    reportUsage();
    return 0;
}

struct ChildUsage {
    double cpuSeconds = 0;
    double peakMb = 0;
    bool ok = false;
};

// A start reads its settings where the launcher reads them: written once beforehand, as a user's
// start finds the settings of the launcher's earlier runs, so that no start pays for writing them.
ChildUsage runChild(const char* mode, const QString& settingsFolder) {
    QProcess child;
    QProcessEnvironment environment = offscreenEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder);
    child.setProcessEnvironment(environment);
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Whole starts in fresh processes, the launcher's and the floor's one after the other, so that
// both of a pair meet the same load on a shared machine. Their medians are the figures.
struct PairedStarts {
    static constexpr int Pairs = 11;

    bool ok = false;
    double cpuSeconds = 0;
    double floorCpuSeconds = 0;
    double peakMb = 0;
    double floorPeakMb = 0;
    // The median of the pairs' own ratios, beside the ratio of the medians.
    double cpuPairRatio = 0;
    double peakPairRatio = 0;
};

PairedStarts runPairedStarts() {
    const LauncherServices prepared;
    std::vector<double> cpu, floorCpu, peak, floorPeak, cpuRatio, peakRatio;
    for (int i = 0; i < PairedStarts::Pairs; ++i) {
        const ChildUsage launcher = runChild(StartChild, prepared.settingsPath());
        const ChildUsage plain = runChild(StartFloorChild, prepared.settingsPath());
        if (!launcher.ok || !plain.ok || plain.cpuSeconds <= 0 || plain.peakMb <= 0)
            return {};
        cpu.push_back(launcher.cpuSeconds);
        floorCpu.push_back(plain.cpuSeconds);
        peak.push_back(launcher.peakMb);
        floorPeak.push_back(plain.peakMb);
        cpuRatio.push_back(launcher.cpuSeconds / plain.cpuSeconds);
        peakRatio.push_back(launcher.peakMb / plain.peakMb);
    }
    return {true,
            median(cpu),
            median(floorCpu),
            median(peak),
            median(floorPeak),
            median(cpuRatio),
            median(peakRatio)};
}

const PairedStarts& pairedStarts() {
    static const PairedStarts starts = runPairedStarts();
    return starts;
}

// Each figure of the paired starts is one benchmark: the processor time is its time, the peak
// memory (MB) its label, which scripts/bench reads for the MB targets and their ratio.
enum class Side { Launcher, Floor };

void reportStart(benchmark::State& state, Side side, bool memory) {
    const PairedStarts& starts = pairedStarts();
    for (auto _ : state) {
        if (!starts.ok) {
            state.SkipWithError("a start did not complete");
            return;
        }
        const bool launcher = side == Side::Launcher;
        state.SetIterationTime(launcher ? starts.cpuSeconds : starts.floorCpuSeconds);
        if (memory)
            state.SetLabel(QByteArray::number(launcher ? starts.peakMb : starts.floorPeakMb, 'f', 1)
                               .toStdString());
    }
    state.counters["pairs"] = PairedStarts::Pairs;
    if (side == Side::Launcher)
        state.counters["pair_ratio"] = memory ? starts.peakPairRatio : starts.cpuPairRatio;
}

void BM_StartCpu(benchmark::State& state) {
    reportStart(state, Side::Launcher, false);
}
void BM_StartCpuFloor(benchmark::State& state) {
    reportStart(state, Side::Floor, false);
}
void BM_StartPeakMemory(benchmark::State& state) {
    reportStart(state, Side::Launcher, true);
}
void BM_StartPeakMemoryFloor(benchmark::State& state) {
    reportStart(state, Side::Floor, true);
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
    return RunWidgetBenchmarks(argc, argv);
}
