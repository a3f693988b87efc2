// `bgi run --headless`: a program run on the headless screen with scripted
// input, its pictures written at given times, and a report on stdout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bgi {

struct Shot {
    double at = -1; // seconds after the start; < 0: at the end
    std::string file;
    std::string reference; // --compare
    uint64_t tolerance = 0;
    double tolerance_percent = -1; // >= 0: tolerance in percent of the pixels
};

struct HeadlessOptions {
    bool on = false;
    std::vector<std::string> input; // commands of TW_HEADLESS_INPUT
    std::string stdin_file;
    std::vector<Shot> shots;
    double timeout = 10;
};

// Takes --headless and its options out of `args` (those before "--").
// False with `error` for a bad one.
bool take_headless_options(std::vector<std::string>* args, HeadlessOptions* options,
                           std::string* error);

// Runs argv (argv[0]: the program, its own argv[0] `name`) and prints the
// report of `label` (the source or program named); `temp` is a folder for
// the run's files. Returns bgi's exit status.
int run_headless(const std::vector<std::string>& argv, const std::string& name,
                 const std::string& label, const HeadlessOptions& options, const std::string& temp);

// The report of a program that did not build; returns bgi's exit status.
int report_not_built(const std::string& name);

} // namespace bgi
