// Collects the results of every benchmark run, one sample per repetition,
// so that ratio tables work the same with and without
// --benchmark_repetitions: each figure is the median of its samples, and
// its spread is (max - min) / median, and its quartile spread the
// distance between the first and third quartiles over the median (what the
// middle half of the samples spans, unmoved by a few disturbed ones).
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tw::bench {

struct Samples {
    std::vector<double> ns;   // real time per iteration, nanoseconds
    std::vector<double> rate; // items per second, when the run counts items

    double median_ns() const;
    double median_rate() const;
    double spread_ns() const; // 0 for a single sample
    double quartile_spread_ns() const;
    double min_ns() const; // the quietest sample: least disturbed by other load
    double spread_rate() const;
    double max_rate() const; // the quietest sample of a rate
};

double median(std::vector<double> v);
double spread(const std::vector<double>& v);
double quartile_spread(std::vector<double> v);
// The median of a[i] / b[i] over the repetitions both have: with the
// repetitions interleaved at random, the i-th of each side ran at nearby
// moments, so the ratio is less moved by load that comes and goes. 0
// without samples.
double paired_ratio(const std::vector<double>& a, const std::vector<double>& b);

// A console reporter that also keeps the samples of each benchmark under its
// name without the repetition tag (aggregate rows are not samples).
class SampleReporter : public benchmark::ConsoleReporter {
  public:
    SampleReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // The samples of `name`, or null when it did not run.
    const Samples* find(const std::string& name) const;
    const std::map<std::string, Samples>& all() const { return samples_; }

  private:
    std::map<std::string, Samples> samples_;
};

// Initialise, run every selected benchmark into `reporter`; false on an
// unrecognised argument.
bool run_benchmarks(int& argc, char** argv, SampleReporter& reporter);

// "12.3%" or "-" for a single sample.
std::string spread_text(double s, size_t samples);

} // namespace tw::bench
