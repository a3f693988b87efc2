// Standard input from the window's keys while a window of the DOS display is
// open and standard input is a terminal, as DOS read the console: a line at
// a time, echoed on the text screen, Backspace taking back a character.
// scanf, gets, getchar (stdin) and cin read it; a pipe or a file on standard
// input is read as it is.
#pragma once

namespace tw::classic::window_stdin {

// Puts the window's keys behind stdin and cin (once).
void start();

} // namespace tw::classic::window_stdin
