#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

// Runs the benchmarks the command line names inside a widget application, offscreen unless a
// platform is set.
inline int RunWidgetBenchmarks(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
