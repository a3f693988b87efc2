/*
 * Brings a program under test to the point where input can be sent to it, then handles its
 * line-based conversation. start opens the display, spawns the program, finds its window by title
 * and focuses it; the other calls need the child it leaves behind.
 */
#include "session.h"

namespace e2e {

std::string demo_path() {
    return TW_E2E_DEMO;
}
std::string probe_path() {
    return TW_E2E_PROBE;
}

bool Session::start(const std::vector<std::string>& argv, const std::string& title,
                    bool ready_line) {
    display = XDisplay::open();
    if (!display) {
        ADD_FAILURE() << "cannot open the display";
        return false;
    }
    child = Child::spawn(argv);
    if (!child) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return false;
    }
    // Only for programs that print "ready", as the probe does once its window is open.
    if (ready_line && !child->expect("ready", 10000)) {
        ADD_FAILURE() << argv[0] << " did not get ready";
        return false;
    }
    window = display->wait_for_window(title, 10000);
    if (!window) {
        ADD_FAILURE() << "no window titled \"" << title << "\" appeared";
        return false;
    }
    // xdotool sends keys to whichever window has the focus, so typing must not begin before this
    // has taken effect.
    if (!xdotool("windowfocus --sync " + std::to_string(window))) {
        ADD_FAILURE() << "cannot focus the window";
        return false;
    }
    return true;
}

bool Session::start_probe(int width, int height, const std::string& title, int left, int top) {
    return start({probe_path(), std::to_string(width), std::to_string(height), title,
                  std::to_string(left), std::to_string(top)},
                 title, true);
}

std::string Session::ask(const std::string& command, const std::string& prefix, int timeout_ms) {
    child->send(command);
    auto line = child->expect(prefix, timeout_ms);
    // An empty string means that no matching line came in time.
    return line ? *line : std::string();
}

std::vector<std::string> Session::collect(const std::string& prefix, size_t count, int timeout_ms) {
    std::vector<std::string> lines;
    while (lines.size() < count) {
        // The timeout applies to each line, not to the whole collection. Fewer than `count` lines
        // may come back, so callers check the size.
        auto line = child->expect(prefix, timeout_ms);
        if (!line) break;
        lines.push_back(*line);
    }
    return lines;
}

} // namespace e2e
