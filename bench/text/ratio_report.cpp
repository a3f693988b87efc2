/*
 * Runs the benchmarks through a SampleReporter, then prints one row per pair with the reference
 * median over the measured one: 50 ns against 100 ns shows 2.00x.
 */
#include "ratio_report.h"

#include "run_samples.h"

#include <cstdio>

int run_with_ratios(int argc, char** argv,
                    const std::vector<std::pair<std::string, std::string>>& pairs) {
    tw::bench::SampleReporter rec;
    if (!tw::bench::run_benchmarks(argc, argv, rec)) return 1;
    std::printf("\n%-44s %12s %12s %8s %7s\n", "benchmark (medians)", "ns/op", "reference", "ratio",
                "spread");
    for (const auto& [mine, ref] : pairs) {
        const tw::bench::Samples *a = rec.find(mine), *b = ref.empty() ? nullptr : rec.find(ref);
        // A benchmark left out by a command line filter gets no row, while a missing reference
        // still gives a row with dashes.
        if (a == nullptr) continue;
        const std::string sp = tw::bench::spread_text(a->spread_ns(), a->ns.size());
        if (b == nullptr) {
            std::printf("%-44s %12.1f %12s %8s %7s\n", mine.c_str(), a->median_ns(), "-", "-",
                        sp.c_str());
            continue;
        }
        std::printf("%-44s %12.1f %12.1f %7.2fx %7s\n", mine.c_str(), a->median_ns(),
                    b->median_ns(), b->median_ns() / a->median_ns(), sp.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
