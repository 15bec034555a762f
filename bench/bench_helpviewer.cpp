#include "BenchMain.h"
#include "platform/helpviewer/ChmHelpFile.h"
#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/helpviewer/HelpWindow.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

// Opening a compiled help file of generated pages (chapters of ten pages, an index keyword with a
// sub-keyword a page), with contents and index, until its first page is shown: the processor time
// of the whole process, so that work on any thread counts. Then, on a large reference (3,100
// contents entries, 34,000 index keywords with 20,400 sub-keywords), how long the window stalls
// when its index is first shown and filtered, and when a first full-text search runs.
namespace {

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void closeAll(platform::ChmHelpViewer& viewer) {
    viewer.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// pages: a multiple of ten, a contents chapter for every ten; keywords: the index's top-level
// keywords.
void openUntilShown(benchmark::State& state, const QString& path, int pages, qsizetype keywords) {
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
            window->file().index().size() != keywords) {
            state.SkipWithError("the help file did not open whole");
            return;
        }
        state.SetIterationTime(shown - start);
        closeAll(viewer);
    }
}

void BM_OpenHelp500Pages(benchmark::State& state) {
    openUntilShown(state, QStringLiteral(HELP_500_PAGES), 500, 500);
}
void BM_OpenHelp2000Pages(benchmark::State& state) {
    openUntilShown(state, QStringLiteral(HELP_2000_PAGES), 2000, 2000);
}
BENCHMARK(BM_OpenHelp500Pages)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHelp2000Pages)->UseManualTime()->Unit(benchmark::kMillisecond);

const QString Reference = QStringLiteral(HELP_REFERENCE);
constexpr int ReferencePages = 1000;
// 34 keywords a page, half of them with a sub-keyword and a tenth with two: the index list shows
// 54,400 rows.
constexpr qsizetype ReferenceKeywords = 34000;
constexpr qsizetype ReferenceIndexRows = 54400;

void BM_OpenHelpReference(benchmark::State& state) {
    openUntilShown(state, Reference, ReferencePages, ReferenceKeywords);
}
BENCHMARK(BM_OpenHelpReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Seconds the event loop went without turning, from the action (run inside the loop) until done()
// holds and settleMs more have passed: the longest gap between the ticks of a 1 ms timer.
// Also gives the time until done() first held.
struct Stall {
    double longest = 0;
    double untilDone = 0;
    bool done = false;
};

Stall measureStall(const std::function<void()>& action, const std::function<bool()>& done,
                   int settleMs, int timeoutMs = 20000) {
    Stall stall;
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 doneAt = -1;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        stall.longest = qMax(stall.longest, double(now - last) / 1e9);
        last = now;
        if (doneAt < 0 && done()) {
            doneAt = now;
            stall.untilDone = double(now) / 1e9;
            stall.done = true;
        }
        if ((doneAt >= 0 && now - doneAt >= qint64(settleMs) * 1000000) ||
            now >= qint64(timeoutMs) * 1000000)
            loop.quit();
    });
    QTimer::singleShot(0, &loop, [&] {
        clock.start();
        last = 0;
        action();
        tick.start();
    });
    loop.exec();
    return stall;
}

// Opens the reference in a window of its own that shows its contents, and lets it settle.
platform::HelpWindow* openReference(platform::ChmHelpViewer& viewer) {
    if (!viewer.openHelpFile(Reference))
        return nullptr;
    platform::HelpWindow* window = viewer.windows().value(0);
    measureStall([] {}, [] { return true; }, 50);
    return window;
}

// Shows the index tab for the first time and waits until the list holds every keyword.
Stall showIndex(platform::HelpWindow* window) {
    return measureStall(
        [window] { window->showTab(platform::HelpWindow::Tab::Index); },
        [window] { return window->indexList()->model()->rowCount() == ReferenceIndexRows; }, 100);
}

void BM_ShowIndexFirst(benchmark::State& state) {
    for (auto _ : state) {
        platform::ChmHelpViewer viewer(nullptr, nullptr);
        platform::HelpWindow* window = openReference(viewer);
        if (!window) {
            state.SkipWithError("the reference did not open");
            return;
        }
        const Stall stall = showIndex(window);
        if (!stall.done) {
            state.SkipWithError("the index is not whole");
            return;
        }
        state.SetIterationTime(stall.longest);
        closeAll(viewer);
    }
}
BENCHMARK(BM_ShowIndexFirst)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Types into the index's filter box, a keystroke at a time, then clears it at once: the longest
// stall of any keystroke (typing) or of the clearing.
void filterIndex(benchmark::State& state, bool clearing) {
    platform::ChmHelpViewer viewer(nullptr, nullptr);
    platform::HelpWindow* window = openReference(viewer);
    if (!window) {
        state.SkipWithError("the reference did not open");
        return;
    }
    if (!showIndex(window).done) {
        state.SkipWithError("the index is not whole");
        return;
    }
    QLineEdit* filter = window->indexFilter();
    for (auto _ : state) {
        double longest = 0;
        for (const QChar c : QStringLiteral("bravo 0123")) {
            const Stall stall = measureStall([&] { QTest::keyClick(filter, c.toLatin1()); },
                                             [] { return true; }, 30);
            if (!clearing)
                longest = qMax(longest, stall.longest);
        }
        const Stall cleared = measureStall(
            [&] {
                filter->selectAll();
                QTest::keyClick(filter, Qt::Key_Delete);
            },
            [] { return true; }, 30);
        if (clearing)
            longest = cleared.longest;
        if (!filter->text().isEmpty()) {
            state.SkipWithError("the filter box was not cleared");
            return;
        }
        state.SetIterationTime(longest);
    }
    closeAll(viewer);
}
void BM_IndexFilterTyping(benchmark::State& state) {
    filterIndex(state, false);
}
void BM_IndexFilterClearing(benchmark::State& state) {
    filterIndex(state, true);
}
BENCHMARK(BM_IndexFilterTyping)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IndexFilterClearing)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The first full-text search over the 2000-page file, for words every page holds: the longest
// stall of the window, and the time until its results are shown.
void firstSearch(benchmark::State& state, bool stallOnly) {
    for (auto _ : state) {
        platform::ChmHelpViewer viewer(nullptr, nullptr);
        if (!viewer.openHelpFile(QStringLiteral(HELP_2000_PAGES))) {
            state.SkipWithError("the help file did not open");
            return;
        }
        platform::HelpWindow* window = viewer.windows().value(0);
        measureStall([] {}, [] { return true; }, 50);
        const Stall stall = measureStall(
            [window] {
                window->showTab(platform::HelpWindow::Tab::Search);
                window->setSearch(QStringLiteral("value checked"), true);
            },
            [window] { return window->searchResults()->count() == 2000; }, 20);
        if (!stall.done) {
            state.SkipWithError("the search did not list every page");
            return;
        }
        state.SetIterationTime(stallOnly ? stall.longest : stall.untilDone);
        closeAll(viewer);
    }
}
void BM_FirstSearchStall(benchmark::State& state) {
    firstSearch(state, true);
}
void BM_FirstSearchResults(benchmark::State& state) {
    firstSearch(state, false);
}
BENCHMARK(BM_FirstSearchStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstSearchResults)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char* argv[]) {
    return RunWidgetBenchmarks(argc, argv);
}
