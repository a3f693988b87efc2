// Runs the registered benchmarks, then prints one line per figure class:
// the rate of "<figure>/tarnwick" against "<figure>/cairo" and against
// "<figure>/floor" (or "/memset"), each as ours / theirs ("ours" may stand
// for "tarnwick"), plus the goal
// given for the class, if any.
#pragma once

#include <map>
#include <string>

namespace tw::bench {

struct Goal {
    double min_vs_cairo = 0; // ours / cairo at least this
    double min_vs_floor = 0; // ours / floor at least this
    double max_ns = 0;       // ns per figure at most this (0: none)
    double min_rate = 0;     // items per second at least this (0: none)
};

int run_with_ratio_table(int argc, char** argv, const std::map<std::string, Goal>& goals);

} // namespace tw::bench
