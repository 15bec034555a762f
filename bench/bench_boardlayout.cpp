#include "BenchMain.h"
#include "core/RunState.h"
#include "kit/CommandBars.h"
#include "mainwindow/BoardLayout.h"
#include "mainwindow/SidePanel.h"
#include "mainwindow/SiteLink.h"
#include "mainwindow/TileBoard.h"
#include "platform/Services.h"

#include <QWidget>
#include <benchmark/benchmark.h>

// Laying the board and the side panel out again when the window is resized.
namespace {

void BM_BoardRelayout(benchmark::State& state) {
    platform::Services services;
    RunState run;
    kit::CommandBars bars;
    QWidget area;
    area.resize(1920, 1000);
    auto* board = new TileBoard(&bars, &area);
    auto* panel = new SidePanel(services, run, &area);
    QObject::connect(&bars, &kit::CommandBars::resized, &area,
                     [&] { CommandBars_Resize(bars, board, panel, board->Labelsito); });
    area.show();
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // Alternate sizes, so that every pass moves and resizes the widgets; the shown widgets
        // get their resize and move events at once, and the layout requests are handled here.
        // Painting is left out: it follows later, once per screen refresh.
        ++step;
        bars.setClientRect(QRect(0, 0, step % 2 ? 1280 : 1920, step % 3 ? 900 : 1000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}
BENCHMARK(BM_BoardRelayout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char* argv[]) {
    return RunWidgetBenchmarks(argc, argv);
}
