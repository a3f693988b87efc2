// The run's folder, its event log and the windows input may go to.
#include "backend/headless/run.h"

#include "os/shared_file.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace tw::backend::run {

namespace {

// The back of `open` is the window that gets the input; m guards the list.
struct Events {
    std::mutex m;
    std::vector<HWND> open; // oldest first
};

Events& events() {
    // Never freed, so threads still running while the program exits find a valid mutex and list.
    static auto* e = new Events;
    return *e;
}

std::atomic<int> presents{0};
// A program that shows boxes in a loop logs the first ones only.
constexpr int kBoxesLogged = 1000;
std::atomic<int> boxes{0};

void log_line(std::string line) {
    // Line breaks become spaces to keep one event per line: "a\r\nb" is logged as "a", two spaces,
    // "b".
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    line += '\n';
    if (!folder().empty()) os::append_line(folder() + "/events", line);
}

} // namespace

const std::string& folder() {
    // The environment is read once, at the first call; later changes to it have no effect.
    static const std::string* f = [] {
        const char* env = std::getenv("TW_HEADLESS_RUN");
        return new std::string(env ? env : "");
    }();
    return *f;
}

void window_opened(HWND hwnd, int width, int height, const std::string& file) {
    {
        Events& e = events();
        std::lock_guard lock(e.m);
        // Registered before start_input() so that input_window() can find it, and the lock ends
        // with this block because input_window() takes the same mutex.
        e.open.push_back(hwnd);
    }
    log_line("window " + (file.empty() ? std::string("-") : file) + " " + std::to_string(width) +
             " " + std::to_string(height));
    start_input();
}

void window_closed(HWND hwnd, const std::string& file) {
    {
        Events& e = events();
        std::lock_guard lock(e.m);
        // The order of the others is kept: with A then B open, closing B hands the input back to
        // A.
        std::erase(e.open, hwnd);
    }
    if (!file.empty()) log_line("closed " + file);
}

void log_box(const char* caption, const char* text) {
    // fetch_add returns the count before this box, so counts 0 to 999 are logged and the 1001st
    // box is not.
    if (boxes.fetch_add(1) < kBoxesLogged) log_line(std::string("box ") + caption + ": " + text);
}

void log_input_done() {
    log_line("input done");
}

void presented() {
    presents.fetch_add(1, std::memory_order_relaxed);
}

int presents_so_far() {
    return presents.load(std::memory_order_relaxed);
}

HWND input_window() {
    Events& e = events();
    std::lock_guard lock(e.m);
    return e.open.empty() ? nullptr : e.open.back();
}

} // namespace tw::backend::run
