#include "terminal.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

#include <deque>
#include <mutex>

#include "scan_codes.h"
#include "stdout_capture.h"

namespace tw::classic::terminal {

namespace {

std::mutex input_mutex;
std::deque<int> decoded; // bytes of a decoded key not yet returned
bool raw_tried = false;
bool raw_active = false;
struct termios saved;

void restore() {
    if (raw_active) tcsetattr(STDIN_FILENO, TCSANOW, &saved);
}

void restore_and_reraise(int sig) {
    restore();
    signal(sig, SIG_DFL);
    raise(sig);
}

void enter_raw() {
    if (raw_tried) return;
    raw_tried = true;
    if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved) != 0) return;
    struct termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return;
    raw_active = true;
    atexit(restore);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
            signal(sig, restore_and_reraise);
    }
}

bool readable(int timeout_ms) {
    struct pollfd p = {STDIN_FILENO, POLLIN, 0};
    return poll(&p, 1, timeout_ms) > 0;
}

int next_raw() {
    unsigned char c;
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &c, 1);
        if (n == 1) return c;
        if (n == 0) return EOF;
        if (errno != EINTR) return EOF;
    }
}

struct Sequence {
    const char* text; // after the escape byte
    int code;
};
// Terminal sequences of the special keys and their scan codes (arrows
// with Shift are the same keys, with Ctrl and Alt others).
const Sequence sequences[] = {
    {"[A", 72},     {"[B", 80},     {"[C", 77},     {"[D", 75},     {"[H", 71},     {"[F", 79},
    {"[E", 76},     {"OA", 72},     {"OB", 80},     {"OC", 77},     {"OD", 75},     {"OH", 71},
    {"OF", 79},     {"OE", 76},     {"[1~", 71},    {"[2~", 82},    {"[3~", 83},    {"[4~", 79},
    {"[5~", 73},    {"[6~", 81},    {"OP", 59},     {"OQ", 60},     {"OR", 61},     {"OS", 62},
    {"[[A", 59},    {"[[B", 60},    {"[[C", 61},    {"[[D", 62},    {"[[E", 63},    {"[15~", 63},
    {"[17~", 64},   {"[18~", 65},   {"[19~", 66},   {"[20~", 67},   {"[Z", 15},     {"[1;2A", 72},
    {"[1;2B", 80},  {"[1;2C", 77},  {"[1;2D", 75},  {"[1;5A", 141}, {"[1;5B", 145}, {"[1;5C", 116},
    {"[1;5D", 115}, {"[1;5H", 119}, {"[1;5F", 117}, {"[5;5~", 132}, {"[6;5~", 118}, {"[1;3A", 152},
    {"[1;3B", 160}, {"[1;3C", 157}, {"[1;3D", 155},
};

// Alt with a letter or digit, which terminals send as escape and the key.
int alt_code(const char* text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    if (text[1] != '\0') return 0;
    if (c >= '1' && c <= '9') return 120 + (c - '1');
    if (c == '0') return 129;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return scan_code(c);
    return 0;
}

// An escape byte starts a key's sequence when more bytes follow at once.
void decode_escape() {
    char text[8] = {};
    size_t length = 0;
    while (length < sizeof text - 1 && readable(30)) {
        const int c = next_raw();
        if (c == EOF) break;
        text[length++] = static_cast<char>(c);
        // A sequence ends with a letter or '~' (the '[' after "[" excepted);
        // any other key after the escape is that key with Alt.
        if (length == 1 && c != '[' && c != 'O') break;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '~') {
            if (!(length == 1 && c == 'O')) break;
        }
    }
    if (length == 0) {
        decoded.push_back(27);
        return;
    }
    int code = alt_code(text);
    for (const Sequence& s : sequences)
        if (strcmp(s.text, text) == 0) code = s.code;
    if (code != 0) {
        decoded.push_back(0);
        decoded.push_back(code);
    }
    // Unknown sequences are dropped.
}

} // namespace

int read_byte() {
    fflush(stdout);
    std::lock_guard lock(input_mutex);
    enter_raw();
    while (decoded.empty()) {
        const int c = next_raw();
        if (c == EOF) return EOF;
        if (c == 27) {
            decode_escape();
        } else {
            decoded.push_back(c == 127 ? 8 : c);
        }
    }
    const int c = decoded.front();
    decoded.pop_front();
    return static_cast<signed char>(c);
}

bool byte_waiting() {
    std::lock_guard lock(input_mutex);
    enter_raw();
    return !decoded.empty() || readable(0);
}

bool output_is_terminal() {
#ifdef __EMSCRIPTEN__
    // The page's console shows plain text: its standard output passes for a
    // terminal there, but shows the sequences as they are.
    return false;
#else
    // The real standard output, also while a window takes descriptor 1.
    static const bool tty = isatty(stdout_capture::real_fd()) != 0;
    return tty;
#endif
}

} // namespace tw::classic::terminal
