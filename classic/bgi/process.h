// Running the compiler and the program: arguments go straight to the
// program, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace bgi {

struct Child {
    int pid = -1; // -1 when it could not start
};

// Starts argv[0] (searched in PATH); `name` becomes the program's argv[0]
// when not empty.
Child start(const std::vector<std::string>& argv, const std::string& name = "");

struct Outcome {
    bool started = false;
    bool exited = false; // false: ended by a signal
    int code = 0;        // exit status, or the signal number
};
Outcome wait_for(Child child);

} // namespace bgi
