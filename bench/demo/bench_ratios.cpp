#include "bench_ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

class Collector : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            double scale = run.time_unit == benchmark::kMillisecond   ? 1e6
                           : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                                      : 1.0;
            times[run.benchmark_name()] = run.GetAdjustedRealTime() * scale;
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int run_benchmarks_with_ratios(int argc, char** argv,
                               const std::vector<std::pair<std::string, std::string>>& pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    std::printf("\n");
    for (const auto& [measured, reference] : pairs) {
        auto m = collector.times.find(measured);
        auto r = collector.times.find(reference);
        if (m == collector.times.end() || r == collector.times.end() || m->second <= 0) continue;
        std::printf("ratio %-40s vs %-40s %6.2fx faster\n", measured.c_str(), reference.c_str(),
                    r->second / m->second);
    }
    benchmark::Shutdown();
    return 0;
}
