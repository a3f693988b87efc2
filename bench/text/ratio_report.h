// Runs the registered benchmarks and prints, after the usual table, the
// ratio of each benchmark to its reference ("name" against "name/cairo").
#pragma once

#include <string>
#include <utility>
#include <vector>

// Pairs of (measured, reference) benchmark names; the printed ratio is
// reference time / measured time, so above 1 means faster than the reference.
int run_with_ratios(int argc, char** argv,
                    const std::vector<std::pair<std::string, std::string>>& pairs);
