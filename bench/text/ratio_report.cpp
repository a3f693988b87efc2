#include "ratio_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

class Recorder : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ns; // per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                ns[r.benchmark_name()] =
                    r.GetAdjustedRealTime() * (1e9 / benchmark::GetTimeUnitMultiplier(r.time_unit));
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int run_with_ratios(int argc, char** argv,
                    const std::vector<std::pair<std::string, std::string>>& pairs) {
    benchmark::Initialize(&argc, argv);
    Recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    std::printf("\n%-44s %12s %12s %8s\n", "benchmark", "ns/op", "reference", "ratio");
    for (const auto& [mine, ref] : pairs) {
        auto a = rec.ns.find(mine), b = rec.ns.find(ref);
        if (a == rec.ns.end()) continue;
        if (b == rec.ns.end() || ref.empty()) {
            std::printf("%-44s %12.1f %12s %8s\n", mine.c_str(), a->second, "-", "-");
            continue;
        }
        std::printf("%-44s %12.1f %12.1f %7.2fx\n", mine.c_str(), a->second, b->second,
                    b->second / a->second);
    }
    benchmark::Shutdown();
    return 0;
}
