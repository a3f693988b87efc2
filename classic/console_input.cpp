#include "console_input.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "graphics.h"
#include "terminal.h"
#include "text_screen.h"

namespace tw::classic {

namespace {
std::mutex pushed_mutex;
std::deque<int> pushed;

bool window_open() {
    return getcurrentwindow() >= 0;
}
} // namespace

int read_key_byte() {
    std::fflush(stdout); // a prompt without a newline shows before the wait
    text_screen::sync(); // what the program wrote to text memory shows first
    {
        std::lock_guard lock(pushed_mutex);
        if (!pushed.empty()) {
            const int c = pushed.front();
            pushed.pop_front();
            return c;
        }
    }
    return window_open() ? getch() : terminal::read_byte();
}

bool key_waiting() {
    std::fflush(stdout);
    text_screen::sync();
    {
        std::lock_guard lock(pushed_mutex);
        if (!pushed.empty()) return true;
    }
    return window_open() ? kbhit() != 0 : terminal::byte_waiting();
}

void unread(const int* bytes, int count) {
    std::lock_guard lock(pushed_mutex);
    // Going backwards keeps the order: bytes {0, 72} leave 0 in front.
    for (int i = count - 1; i >= 0; --i)
        pushed.push_front(bytes[i]);
}

} // namespace tw::classic
