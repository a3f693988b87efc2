/*
 * Runs the registered benchmarks and prints one row per figure, comparing our implementation with
 * cairo and with the plain loops. Samples are grouped by splitting each benchmark name into a
 * figure and an implementation, and ratios are then taken between the groups' medians, their best
 * repetitions and their paired repetitions. Zero stands for a ratio that could not be formed, both
 * when cells are printed and when goals are tested.
 */
#include "ratio_table.h"

#include "run_samples.h"

#include <cstdio>
#include <string>

namespace tw::bench {

namespace {

// Returns the figure and puts the implementation in impl: "curves/circle50/tarnwick/real_time"
// gives "curves/circle50" and "tarnwick". A name without a slash is all figure and leaves impl
// empty.
std::string split(std::string name, std::string& impl) {
    // The library appends these when a benchmark selects another clock. Left in place, they would
    // be taken for the implementation. A name ending in "/process_time/real_time" loses both,
    // because real_time is tried first.
    for (const char* tag : {"/real_time", "/process_time"}) {
        const std::string t = tag;
        if (name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0)
            name.resize(name.size() - t.size());
    }
    const auto slash = name.rfind('/');
    impl = slash == std::string::npos ? "" : name.substr(slash + 1);
    return slash == std::string::npos ? name : name.substr(0, slash);
}

std::string cell(double v) {
    char b[32];
    if (v > 0)
        std::snprintf(b, sizeof b, "%.2fx", v);
    else
        std::snprintf(b, sizeof b, "-");
    return b;
}

// Plain loops that may stand as a figure's floor; the fastest one counts.
constexpr const char* kFloors[] = {"floor", "memset", "stosd"};

} // namespace

int run_with_ratio_table(int argc, char** argv, const std::map<std::string, Goal>& goals) {
    SampleReporter rec;
    if (!run_benchmarks(argc, argv, rec)) return 1;

    // Holds pointers, not copies, so the samples must stay where they are until the last row is
    // printed.
    std::map<std::string, std::map<std::string, const Samples*>> by_figure;
    for (const auto& [name, s] : rec.all()) {
        // A benchmark without a rate has no median to divide by.
        if (s.rate.empty()) continue;
        std::string impl;
        const std::string fig = split(name, impl);
        by_figure[fig][impl] = &s;
    }
    std::printf(
        "\nmedians of every repetition; spread = (max - min) / median, the largest of "
        "the row;\nbest: the same ratios of each side's fastest repetition, least moved by "
        "other load;\npaired: the median of the ratios of the i-th repetitions of each side (run "
        "at nearby moments when interleaved)\n");
    std::printf("%-28s %12s %10s %7s %10s %10s %-7s %10s %10s %12s  %s\n", "figure", "ours/s",
                "ns each", "spread", "vs cairo", "vs floor", "floor", "best cairo", "best floor",
                "paired floor", "goal");
    for (const auto& [fig, impls] : by_figure) {
        // Our side may be called "tarnwick" or "ours"; a figure with neither has nothing to
        // compare and gets no row.
        auto ours = impls.find("tarnwick");
        if (ours == impls.end()) ours = impls.find("ours");
        if (ours == impls.end()) continue;
        const double r = ours->second->median_rate();
        // Covers every implementation in the row, even a floor that loses to a faster one, so one
        // noisy neighbour marks the whole row.
        double worst_spread = 0;
        size_t fewest = ours->second->rate.size();
        for (const auto& [impl, s] : impls) {
            worst_spread = std::max(worst_spread, s->spread_rate());
            fewest = std::min(fewest, s->rate.size());
        }
        double vc = 0, vf = 0, bc = 0, bf = 0;
        const double best = ours->second->max_rate();
        std::string floor_name = "-";
        if (auto it = impls.find("cairo"); it != impls.end()) {
            vc = r / it->second->median_rate();
            bc = best / it->second->max_rate();
        }
        double best_floor = 0, fastest_floor = 0, pf = 0;
        for (const char* f : kFloors)
            if (auto it = impls.find(f); it != impls.end()) {
                // The named floor is the one with the best median, and the paired ratio follows
                // it. The best repetition is tracked apart and may come from another floor: with
                // medians 100 and 98 but maxima 110 and 120, the first is named while "best floor"
                // divides by 120.
                if (it->second->median_rate() > best_floor) {
                    best_floor = it->second->median_rate(), floor_name = f;
                    pf = paired_ratio(ours->second->rate, it->second->rate);
                }
                fastest_floor = std::max(fastest_floor, it->second->max_rate());
            }
        if (best_floor > 0) vf = r / best_floor;
        if (fastest_floor > 0) bf = best / fastest_floor;
        std::string goal_text = "-";
        if (auto g = goals.find(fig); g != goals.end()) {
            const Goal& gl = g->second;
            bool met = true;
            // A limit of zero is not tested. If cairo did not run, vc is still 0 and a goal of 2
            // counts as not met.
            if (gl.min_vs_cairo > 0) met &= vc >= gl.min_vs_cairo;
            if (gl.min_vs_floor > 0) met &= vf >= gl.min_vs_floor;
            // Rates are items per second, so 1e9 / r is nanoseconds per item: 20e6 per second is
            // 50 ns.
            if (gl.max_ns > 0) met &= 1e9 / r <= gl.max_ns;
            if (gl.min_rate > 0) met &= r >= gl.min_rate;
            char buf[64];
            goal_text = met ? "met" : "NOT met";
            // Both minimums are printed even when zero, so "fullpage" reads "cairo >= 0.00x, floor
            // >= 0.90x".
            std::snprintf(buf, sizeof buf, " (cairo >= %.2fx, floor >= %.2fx", gl.min_vs_cairo,
                          gl.min_vs_floor);
            goal_text += buf;
            if (gl.max_ns > 0) {
                std::snprintf(buf, sizeof buf, ", <= %.0f ns", gl.max_ns);
                goal_text += buf;
            }
            if (gl.min_rate > 0) {
                std::snprintf(buf, sizeof buf, ", >= %.0f M/s", gl.min_rate / 1e6);
                goal_text += buf;
            }
            goal_text += ")";
        }
        std::printf("%-28s %12.4g %10.1f %7s %10s %10s %-7s %10s %10s %12s  %s\n", fig.c_str(), r,
                    1e9 / r, spread_text(worst_spread, fewest).c_str(), cell(vc).c_str(),
                    cell(vf).c_str(), floor_name.c_str(), cell(bc).c_str(), cell(bf).c_str(),
                    cell(pf).c_str(), goal_text.c_str());
    }
    benchmark::Shutdown();
    // Missed goals do not change the exit status; they show up in the table alone.
    return 0;
}

} // namespace tw::bench
