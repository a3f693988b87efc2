// Runs the registered benchmarks and prints, after the usual table, each
// measured benchmark's speed relative to its reference.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Pairs of (measured, reference) benchmark names. The printed ratio is the
// reference's time over the measured time: above 1 means faster than the
// reference.
int run_benchmarks_with_ratios(int argc, char** argv,
                               const std::vector<std::pair<std::string, std::string>>& pairs);
