// conio.h: cgets, cscanf and getpass, lines typed at the console.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "conio.h"
#include "console_input.h"
#include "text_screen.h"

namespace screen = tw::classic::text_screen;

namespace {

// Up to `max` characters, with echo or without, Backspace taking one back,
// until Enter or the end of input; special keys are ignored.
std::string read_line(size_t max, bool echo = true) {
    std::string line;
    while (line.size() < max) {
        const int c = tw::classic::read_key_byte();
        if (c == EOF || c == '\r' || c == '\n') break;
        if (c == 0) {
            tw::classic::read_key_byte(); // the scan code
        } else if (c == '\b') {
            if (!line.empty()) {
                line.pop_back();
                if (echo) screen::write("\b \b", 3);
            }
        } else {
            line += static_cast<char>(c);
            if (echo) screen::write(&line.back(), 1, false);
        }
    }
    return line;
}

// The values a scanf format assigns (%% and %*... assign none).
int assignments(const char* format) {
    int n = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
        } else if (p[1] != '*' && p[1] != '\0') {
            ++n;
        }
    }
    return n;
}

} // namespace

extern "C" {

char* cgets(char* str) {
    if (str == NULL) return NULL;
    const std::string line = read_line(static_cast<unsigned char>(str[0]));
    line.copy(str + 2, line.size());
    str[1] = static_cast<char>(line.size());
    str[2 + line.size()] = '\0';
    return str + 2;
}

int cscanf(const char* format, ...) {
    if (format == NULL) return EOF;
    const int wanted = assignments(format);
    std::string text;
    int got = EOF;
    // Another line while the lines so far hold only blanks, or give more
    // values than before but not all of them.
    for (int lines = 0; lines <= wanted; ++lines) {
        text += read_line(4096) + "\n";
        va_list args;
        va_start(args, format);
        const int now = vsscanf(text.c_str(), format, args);
        va_end(args);
        const bool progress = now != got;
        got = now;
        if (got == 0 || got >= wanted || (!progress && got != EOF)) break;
    }
    return got;
}

char* BGI__getpass(const char* prompt) {
    static char password[128];
    if (prompt != NULL) screen::write(prompt, strlen(prompt));
    const std::string line = read_line(sizeof password - 1, false);
    line.copy(password, line.size());
    password[line.size()] = '\0';
    screen::write("\r\n", 2);
    return password;
}

} // extern "C"
