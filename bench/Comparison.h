#pragma once

#include <QElapsedTimer>

#include <functional>

namespace orvalt::bench {

struct Comparison {
    double measured;
    double floor;
    const char* unit;
};

using Sample = std::function<double()>;

/// The medians of both. They take turns, so that a change in the machine's load reaches both alike.
Comparison compare(int rounds, const Sample& measured, const Sample& floor, const char* unit = "ms");

/// Samples how many milliseconds the work takes.
inline Sample timed(std::function<void()> work)
{
    return [work = std::move(work)] {
        QElapsedTimer timer;
        timer.start();
        work();
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    };
}

} // namespace orvalt::bench
