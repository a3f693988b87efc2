// The end of a program whose display is gone for good (the server went
// away, or another client destroyed its window): nothing can be shown or
// typed any more, so waiting in getch or drawing on would go on forever.
#pragma once

#include <string>

namespace tw::x11 {

// Writes "tarnwick: <why>; ending the program" on stderr, flushes every
// output stream and ends the process with status 0, as closing the window
// would; exit handlers and static destructors do not run, since the
// program's thread may still be inside the library. Only the first caller
// ends it; a window thread that finds the display gone at the same time
// waits for the end instead.
[[noreturn]] void end_program_display_lost(const std::string& why);

} // namespace tw::x11
