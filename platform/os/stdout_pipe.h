// Standard output taken into a pipe, read back in the same process.
#pragma once

namespace tw::os {

// Puts the write end of a new pipe on descriptor 1 (not closed on exec, as
// descriptor 1 was) and gives the pipe's read end, which does not block;
// -1 when it cannot, standard output staying as it was.
int stdout_to_pipe();

// Descriptor 1 is still that pipe: the program has not put a file of its
// own there (freopen).
bool stdout_is_pipe();

// Waits until the pipe's read end may have bytes; false on an error.
bool wait_for_pipe(int read_end);

} // namespace tw::os
