#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/helpviewer/HelpWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <ctime>

// Opening a compiled help file of generated pages, with contents and index, until its first page
// is shown: the processor time of the whole process, so that work on any thread counts.
namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void openUntilShown(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        const double start = processCpuSeconds();
        platform::ChmHelpViewer viewer(nullptr, nullptr);
        const bool opened = viewer.openHelpFile(path);
        QCoreApplication::processEvents();
        const double shown = processCpuSeconds();
        if (!opened || viewer.windows().size() != 1 ||
            viewer.windows()[0]->currentTopic().isEmpty()) {
            state.SkipWithError("the help file did not open");
            return;
        }
        state.SetIterationTime(shown - start);
        viewer.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_OpenHelp500Pages(benchmark::State& state) {
    openUntilShown(state, QStringLiteral(HELP_500_PAGES));
}
void BM_OpenHelp2000Pages(benchmark::State& state) {
    openUntilShown(state, QStringLiteral(HELP_2000_PAGES));
}
BENCHMARK(BM_OpenHelp500Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHelp2000Pages)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
