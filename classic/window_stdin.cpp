#include "window_stdin.h"

#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <iostream>
#include <mutex>
#include <streambuf>
#include <string>

#include "console_input.h"
#include "graphics.h"
#include "stdout_capture.h"
#include "text_screen.h"

namespace tw::classic::window_stdin {

namespace {

std::mutex line_mutex;
std::string pending; // of the line typed last, what was not read yet

// Reads a line from the window's keys, echoed. False at Ctrl+Z at the
// line's start (the end of input) or when the window has gone.
bool type_line(std::string& line) {
    for (;;) {
        const int c = read_key_byte();
        if (c == EOF) return !line.empty();
        if (c == 0) {
            read_key_byte(); // special keys type nothing
        } else if (c == '\r' || c == '\n') {
            text_screen::write("\r\n", 2);
            line += '\n';
            return true;
        } else if (c == '\b') {
            if (!line.empty()) {
                line.pop_back();
                text_screen::write("\b \b", 3);
            }
        } else if (c == 26 && line.empty()) {
            return false;
        } else if (c == 3) {
            raise(SIGINT);
        } else {
            line += static_cast<char>(c);
            const char echo = static_cast<char>(c);
            text_screen::write(&echo, 1, false);
        }
    }
}

[[maybe_unused]] ssize_t read_keys(void*, char* buffer, size_t size) {
    if (getcurrentwindow() < 0) return read(STDIN_FILENO, buffer, size); // the terminal again
    // The prompt shows before the wait.
    fflush(stdout);
    stdout_capture::drain();
    std::lock_guard lock(line_mutex);
    if (pending.empty() && !type_line(pending)) return 0;
    const size_t n = std::min(size, pending.size());
    memcpy(buffer, pending.data(), n);
    pending.erase(0, n);
    return static_cast<ssize_t>(n);
}

// cin over a FILE, sharing its buffer with the C calls.
class FileBuffer : public std::streambuf {
  public:
    explicit FileBuffer(FILE* file) : file_(file) {}

  protected:
    int_type underflow() override {
        const int c = getc(file_);
        if (c == EOF) return traits_type::eof();
        ungetc(c, file_);
        return c;
    }
    int_type uflow() override {
        const int c = getc(file_);
        return c == EOF ? traits_type::eof() : c;
    }
    int_type pbackfail(int_type c) override {
        return c == traits_type::eof() || ungetc(c, file_) == EOF ? traits_type::eof() : c;
    }

  private:
    FILE* file_;
};

} // namespace

void start() {
    static std::once_flag once;
    std::call_once(once, [] {
    // Other C libraries than glibc (musl, the browser's) keep stdin
    // constant: standard input stays as it is there.
#ifdef __GLIBC__
        if (!isatty(STDIN_FILENO)) return;
        FILE* keys =
            fopencookie(nullptr, "r", cookie_io_functions_t{read_keys, nullptr, nullptr, nullptr});
        if (!keys) return;
        stdin = keys;
        std::cin.rdbuf(new FileBuffer(keys)); // for the program's whole life
#endif
    });
}

} // namespace tw::classic::window_stdin
