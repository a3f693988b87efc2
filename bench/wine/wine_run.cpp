/*
 * Turns an argument list into one shell command, runs it through a pipe and reads back the seconds
 * the program prints.
 */
#include "wine_run.h"

#include <cstdio>
#include <cstdlib>

namespace tw::bench {

namespace {

// Inside single quotes the shell takes everything literally except the quote itself, so that one
// closes, escapes and reopens: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

} // namespace

std::string wine_build() {
    const char* build = std::getenv("TW_BENCH_WINE");
    const char* display = std::getenv("DISPLAY");
    if (!build || !display) return "";
    // Set in this process's environment, so the command run_timed later starts inherits it.
    setenv("TW_WINE_DISPLAY", display, 1);
    return build;
}

std::vector<std::string> under_wine(const std::string& exe, std::vector<std::string> args) {
    const std::string build = wine_build();
    std::vector<std::string> argv = {std::string(TW_BENCH_SOURCE_DIR) + "/scripts/wine-run.sh",
                                     build + "/wine", build + "/" + exe};
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

bool run_timed(const std::vector<std::string>& argv, double& seconds) {
    std::string cmd;
    for (const std::string& a : argv)
        cmd += (cmd.empty() ? "" : " ") + quoted(a);
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    const bool read = std::fscanf(p, "%lf", &seconds) == 1;
    // pclose comes first so that the child is waited for even when no number was read.
    return pclose(p) == 0 && read && seconds > 0;
}

} // namespace tw::bench
