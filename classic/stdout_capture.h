// Standard output while the DOS display shows the text screen: a pipe takes
// the place of descriptor 1, and what the program writes there (printf,
// puts, cout, write) is passed on to the real standard output unchanged and
// handed to a sink, in the order written. A thread passes it on as it comes,
// so the program never waits on the sink; drain() does the same at once on
// the calling thread, for output that must come after it.
#pragma once

#include <stddef.h>

namespace tw::classic::stdout_capture {

using Sink = void (*)(const char* bytes, size_t length);

// Starts taking standard output (once; later calls change nothing). At exit,
// and in the child of a fork, descriptor 1 is the real standard output again.
void start(Sink sink);
bool active();

// stdio's buffer flushed, and everything written so far passed on.
void drain();

// The real standard output's descriptor: 1 until started.
int real_fd();
// Writes to the real standard output directly (the caller drains first
// when its output must come after what it wrote before).
void write_real(const char* bytes, size_t length);

} // namespace tw::classic::stdout_capture
