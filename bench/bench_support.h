#pragma once
// What the widget benchmarks share: the median of repeated calls, and a program that runs
// offscreen (unless a platform is given) on the language files of the build's program folder.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace zv::bench {

// Median time of one call, in milliseconds; the call gets the run's number.
template <typename F>
double MedianMs(int runs, F call)
{
    std::vector<double> times;
    times.reserve(runs);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        call(i);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Before the application object: the offscreen platform unless one is given.
inline void UseOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// After it: the build's program folder (the benchmark's parent folder) unless ZV614_HOME is set.
inline void UseBuildProgramFolder()
{
    if (qEnvironmentVariableIsEmpty("ZV614_HOME"))
        qputenv("ZV614_HOME", QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath().toUtf8());
}

}  // namespace zv::bench
