// Google Benchmark's runs inside a QApplication, on the offscreen platform unless another one is
// asked for.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace vanoria::bench {

// `beforeShutdown` releases widgets that must go while the application still exists.
template <typename Fn>
int RunOffscreenBenchmarks(int argc, char** argv, Fn beforeShutdown) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    beforeShutdown();
    benchmark::Shutdown();
    return 0;
}

}  // namespace vanoria::bench
