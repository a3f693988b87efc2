// Runs a program that times itself and prints its seconds on its first
// line: a Windows program of the MinGW build under wine (in the build's own
// prefix, on this display), or a program of this build.
#pragma once

#include <string>
#include <vector>

namespace tw::bench {

// The MinGW build (TW_BENCH_WINE); empty when not named or with no display.
std::string wine_build();
// `exe` is below the MinGW build's folder.
std::vector<std::string> under_wine(const std::string& exe, std::vector<std::string> args);
// False when the program fails or prints no positive number.
bool run_timed(const std::vector<std::string>& argv, double& seconds);

} // namespace tw::bench
