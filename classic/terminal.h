// The terminal as DOS programs used it: keys without echo or line editing,
// special keys as 0 and their scan code.
#pragma once

namespace tw::classic::terminal {

// The next byte from standard input (EOF at its end), waiting. The
// terminal is switched to raw input on first use and restored at exit.
int read_byte();
// True when read_byte would not wait.
bool byte_waiting();
// True when standard output is a terminal, which gets ANSI sequences.
bool output_is_terminal();

} // namespace tw::classic::terminal
