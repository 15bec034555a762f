#include "BenchMain.h"
#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/helpviewer/HelpWindow.h"

#include <QListWidget>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <ctime>

// Opening a compiled help file of generated pages (chapters of ten pages, two index keywords a
// page), with contents and index, until its first page is shown: the processor time of the whole
// process, so that work on any thread counts.
namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void openUntilShown(benchmark::State& state, const QString& path, int pages) {
    for (auto _ : state) {
        const double start = processCpuSeconds();
        platform::ChmHelpViewer viewer(nullptr, nullptr);
        const bool opened = viewer.openHelpFile(path);
        QCoreApplication::processEvents();
        const double shown = processCpuSeconds();
        // A file read only in part opens fast: count what the window shows.
        const platform::HelpWindow* window = opened ? viewer.windows().value(0) : nullptr;
        if (!window || window->currentTopic().isEmpty() ||
            window->contentsTree()->topLevelItemCount() != pages / 10 ||
            window->indexList()->count() != 2 * pages) {
            state.SkipWithError("the help file did not open whole");
            return;
        }
        state.SetIterationTime(shown - start);
        viewer.closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void BM_OpenHelp500Pages(benchmark::State& state) {
    openUntilShown(state, QStringLiteral(HELP_500_PAGES), 500);
}
void BM_OpenHelp2000Pages(benchmark::State& state) {
    openUntilShown(state, QStringLiteral(HELP_2000_PAGES), 2000);
}
BENCHMARK(BM_OpenHelp500Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHelp2000Pages)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    return RunWidgetBenchmarks(argc, argv);
}
