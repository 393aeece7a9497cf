/*
 * Runs two samplers in turn and reduces each series to its median.
 */
#include "Comparison.h"

#include <algorithm>
#include <vector>

namespace orvalt::bench {
namespace {

// Sorts its own copy and needs at least one sample; of five, it returns the third smallest.
double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

} // namespace

Comparison compare(int rounds, const Sample& measured, const Sample& floor, const char* unit)
{
    std::vector<double> ours;
    std::vector<double> floors;
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(measured());
        floors.push_back(floor());
    }
    return {median(ours), median(floors), unit};
}

} // namespace orvalt::bench
