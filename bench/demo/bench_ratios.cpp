/*
 * Runs the registered benchmarks through a SampleReporter that keeps the time of each repetition,
 * then looks up each pair by name and prints one line comparing the two. The main ratio divides
 * the reference's median by the measured one, so 30 ms against 20 ms prints 1.50x. The names must
 * match the full reported names, with suffixes such as /real_time.
 */
#include "bench_ratios.h"

#include "run_samples.h"

#include <cstdio>

int run_benchmarks_with_ratios(int argc, char** argv,
                               const std::vector<std::pair<std::string, std::string>>& pairs) {
    tw::bench::SampleReporter rec;
    if (!tw::bench::run_benchmarks(argc, argv, rec)) return 1;
    std::printf("\nmedians of every repetition; spread = (max - min) / median, ours / the\n"
                "reference; quartiles = (third - first quartile) / median; min: the ratio of\n"
                "the fastest repetitions, the measure least moved by other load on the machine;\n"
                "paired: the median of the ratios of the i-th repetitions of each side\n");
    for (const auto& [measured, reference] : pairs) {
        const tw::bench::Samples *m = rec.find(measured), *r = rec.find(reference);
        // A name that did not run, for instance because a filter left it out, drops its pair
        // without a message. The median is also the divisor below, so it must be above zero.
        if (m == nullptr || r == nullptr || m->median_ns() <= 0) continue;
        std::printf("ratio %-36s vs %-40s %6.2fx faster  (median %9.1f us, spread %s / %s, "
                    "quartiles %s / %s, min %.2fx, paired %.2fx)\n",
                    measured.c_str(), reference.c_str(), r->median_ns() / m->median_ns(),
                    m->median_ns() / 1e3,
                    tw::bench::spread_text(m->spread_ns(), m->ns.size()).c_str(),
                    tw::bench::spread_text(r->spread_ns(), r->ns.size()).c_str(),
                    tw::bench::spread_text(m->quartile_spread_ns(), m->ns.size()).c_str(),
                    tw::bench::spread_text(r->quartile_spread_ns(), r->ns.size()).c_str(),
                    m->min_ns() > 0 ? r->min_ns() / m->min_ns() : 0.0,
                    tw::bench::paired_ratio(r->ns, m->ns));
    }
    benchmark::Shutdown();
    return 0;
}
