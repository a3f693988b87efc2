#include "ratio_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace tw::bench {

namespace {

class Recorder : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal.
    Recorder() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    std::map<std::string, double> rate; // items per second
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0 || r.run_type != Run::RT_Iteration) continue;
            auto it = r.counters.find("items_per_second");
            if (it != r.counters.end()) rate[r.benchmark_name()] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string split(std::string name, std::string& impl) {
    for (const char* tag : {"/real_time", "/process_time"}) {
        const std::string t = tag;
        if (name.size() > t.size() && name.compare(name.size() - t.size(), t.size(), t) == 0)
            name.resize(name.size() - t.size());
    }
    const auto slash = name.rfind('/');
    impl = slash == std::string::npos ? "" : name.substr(slash + 1);
    return slash == std::string::npos ? name : name.substr(0, slash);
}

} // namespace

int run_with_ratio_table(int argc, char** argv, const std::map<std::string, Goal>& goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);

    std::map<std::string, std::map<std::string, double>> by_figure;
    for (const auto& [name, r] : rec.rate) {
        std::string impl;
        const std::string fig = split(name, impl);
        by_figure[fig][impl] = r;
    }
    std::printf("\n%-24s %12s %10s %12s %12s  %s\n", "figure", "ours/s", "ns each", "vs cairo",
                "vs floor", "goal");
    for (const auto& [fig, impls] : by_figure) {
        auto ours = impls.find("tarnwick");
        if (ours == impls.end()) ours = impls.find("ours");
        if (ours == impls.end()) continue;
        const double r = ours->second;
        auto ratio = [&](std::initializer_list<const char*> names) {
            for (const char* n : names)
                if (auto it = impls.find(n); it != impls.end()) return r / it->second;
            return 0.0;
        };
        const double vc = ratio({"cairo"}), vf = ratio({"floor", "memset"});
        std::string goal_text = "-";
        if (auto g = goals.find(fig); g != goals.end()) {
            const Goal& gl = g->second;
            bool met = true;
            if (gl.min_vs_cairo > 0) met &= vc >= gl.min_vs_cairo;
            if (gl.min_vs_floor > 0) met &= vf >= gl.min_vs_floor;
            if (gl.max_ns > 0) met &= 1e9 / r <= gl.max_ns;
            if (gl.min_rate > 0) met &= r >= gl.min_rate;
            char buf[64];
            goal_text = met ? "met" : "NOT met";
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
        auto cell = [](double v) {
            char b[32];
            if (v > 0)
                std::snprintf(b, sizeof b, "%.2fx", v);
            else
                std::snprintf(b, sizeof b, "-");
            return std::string(b);
        };
        std::printf("%-24s %12.4g %10.1f %12s %12s  %s\n", fig.c_str(), r, 1e9 / r,
                    cell(vc).c_str(), cell(vf).c_str(), goal_text.c_str());
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace tw::bench
