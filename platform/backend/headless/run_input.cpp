// Plays TW_HEADLESS_INPUT (run_files.h) into the newest open window, from a
// thread of its own, as a person at the keyboard and mouse would.
#include "backend/headless/run.h"

#include "tw/user_codes.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tw::backend::run {

namespace {

void pause_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Key lParam: repeat count 1; a release has the previous-state and
// transition bits.
LPARAM key_param(bool up) {
    return up ? (LPARAM{1} | LPARAM{1} << 30 | LPARAM{1} << 31) : LPARAM{1};
}

WPARAM button_key(int b) {
    return b == 1 ? MK_RBUTTON : b == 2 ? MK_MBUTTON : MK_LBUTTON;
}

// Plays one command; `done` is called as it reaches the program (before a
// key or button is pressed: the program may end on it at once).
void command(const std::string& text, void (*done)()) {
    std::istringstream in(text);
    std::string op;
    if (!(in >> op)) return;
    if (op == "w") {
        int ms = 0;
        in >> ms;
        pause_ms(std::clamp(ms, 0, 24 * 3600 * 1000));
        done();
        return;
    }
    HWND hwnd = input_window();
    if (!hwnd) return done();
    if (op == "k") {
        int vk = 0, ch = -1;
        in >> vk >> ch;
        // Held as long as a person holds a key: programs that poll the
        // key's state see it.
        done();
        input_key(hwnd, WM_KEYDOWN, static_cast<UINT>(vk), key_param(false), ch);
        pause_ms(40);
        input_key(hwnd, WM_KEYUP, static_cast<UINT>(vk), key_param(true), -1);
        pause_ms(30);
    } else if (op == "m") {
        int x = 0, y = 0;
        in >> x >> y;
        done();
        input_mouse_move(hwnd, x, y, 0);
        pause_ms(20);
    } else if (op == "c") {
        int x = 0, y = 0, b = 0;
        in >> x >> y >> b;
        b = std::clamp(b, 0, 2);
        input_mouse_move(hwnd, x, y, 0);
        pause_ms(20);
        // Held a moment, as a person does: programs that poll the button
        // see it.
        done();
        input_mouse_button(hwnd, static_cast<Button>(b), true, x, y, button_key(b));
        pause_ms(60);
        input_mouse_button(hwnd, static_cast<Button>(b), false, x, y, 0);
        pause_ms(20);
    } else {
        done();
    }
}

void play(std::string script) {
    // Input begins once the first window has painted and then been still
    // for a moment, as a person sees the picture before pressing a key
    // (at most half a second: animations are never still).
    const auto start = std::chrono::steady_clock::now();
    int seen = 0, still = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(500)) {
        const int now = presents_so_far();
        still = now > 0 && now == seen ? still + 1 : 0;
        if (still >= 10) break;
        seen = now;
        pause_ms(5);
    }
    std::vector<std::string> commands;
    std::istringstream in(script);
    for (std::string part; std::getline(in, part, ';');)
        commands.push_back(part);
    for (size_t i = 0; i < commands.size(); ++i)
        command(
            commands[i], i + 1 == commands.size() ? log_input_done : [] {});
}

} // namespace

void start_input() {
    static std::once_flag once;
    std::call_once(once, [] {
        const char* script = std::getenv("TW_HEADLESS_INPUT");
        if (!script || !*script) return;
        std::thread(play, std::string(script)).detach();
    });
}

} // namespace tw::backend::run
