/*
 * Turns benchmark runs into lists of samples per name and reduces them to medians, spreads and
 * ratios. run_benchmarks hands the reporter to the library, whose calls to ReportRuns fill the
 * map; callers look names up with find afterwards and ask the Samples for figures. The statistics
 * give 0 when they have too few samples, so a 0 can mean no data.
 */
#include "run_samples.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace tw::bench {

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    // An even count averages the two middle samples: 1, 2, 4, 9 gives (2 + 4) / 2 = 3. The empty
    // check above keeps n / 2 - 1 from wrapping.
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double spread(const std::vector<double>& v) {
    if (v.size() < 2) return 0;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    const double m = median(v);
    return m > 0 ? (*hi - *lo) / m : 0;
}

// Quartiles by linear interpolation between the sorted samples.
double quartile_spread(std::vector<double> v) {
    if (v.size() < 2) return 0;
    std::sort(v.begin(), v.end());
    // Samples 10, 20, 30, 40 put q = 0.25 at position 0.75, which gives 17.5, and q = 0.75 at
    // 2.25, which gives 32.5; over the median 25 the result is 0.6.
    auto at = [&](double q) {
        const double i = q * static_cast<double>(v.size() - 1);
        const size_t lo = static_cast<size_t>(i);
        const size_t hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (i - static_cast<double>(lo));
    };
    const double m = median(v);
    return m > 0 ? (at(0.75) - at(0.25)) / m : 0;
}

double paired_ratio(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    // Samples pair up by index; the tail of the longer list is ignored, and a zero divisor drops
    // its pair.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (b[i] > 0) r.push_back(a[i] / b[i]);
    return median(r);
}

double Samples::median_ns() const {
    return median(ns);
}
double Samples::median_rate() const {
    return median(rate);
}
double Samples::spread_ns() const {
    return spread(ns);
}
double Samples::quartile_spread_ns() const {
    return quartile_spread(ns);
}
double Samples::min_ns() const {
    return ns.empty() ? 0 : *std::min_element(ns.begin(), ns.end());
}
double Samples::max_rate() const {
    return rate.empty() ? 0 : *std::max_element(rate.begin(), rate.end());
}
double Samples::spread_rate() const {
    return spread(rate);
}

// Colours only on a terminal.
SampleReporter::SampleReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

void SampleReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& r : runs) {
        if (r.error_occurred || r.iterations == 0 || r.run_type != Run::RT_Iteration) continue;
        benchmark::BenchmarkName name = r.run_name;
        // Repetitions then share one key. Other parts of the name stay, so a lookup must still
        // spell out suffixes such as "/iterations:50/manual_time".
        name.repetitions.clear();
        Samples& s = samples_[name.str()];
        // The adjusted time is in the run's own unit: 2.5 with the microsecond multiplier 1e6
        // becomes 2500 ns.
        s.ns.push_back(r.GetAdjustedRealTime() * 1e9 /
                       benchmark::GetTimeUnitMultiplier(r.time_unit));
        if (auto it = r.counters.find("items_per_second"); it != r.counters.end())
            s.rate.push_back(it->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
}

const Samples* SampleReporter::find(const std::string& name) const {
    auto it = samples_.find(name);
    return it == samples_.end() ? nullptr : &it->second;
}

bool run_benchmarks(int& argc, char** argv, SampleReporter& reporter) {
    // Initialize removes the flags it knows from argv, so whatever remains after the program name
    // is unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return true;
}

std::string spread_text(double s, size_t samples) {
    if (samples < 2) return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.1f%%", s * 100);
    return b;
}

} // namespace tw::bench
