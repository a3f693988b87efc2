// Helper programs run as child processes, their standard output read back.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tw::os {

class Child {
  public:
    // Starts `argv` (argv[0] found on PATH, no shell) with standard input
    // and standard error on the null device; null when it cannot start.
    static std::unique_ptr<Child> start(const std::vector<std::string>& argv);
    // Waits for the child to end when finish() was not called.
    ~Child();

    // Appends to `out` what the child writes within `timeout_ms`; false once
    // its output has ended.
    bool read(std::string& out, int timeout_ms);
    // Closes the output and waits for the child to end; true when it exited
    // with status 0.
    bool finish();

    struct State; // the system's form

  private:
    explicit Child(std::unique_ptr<State> s);
    std::unique_ptr<State> state_;
};

// True when `program` is an executable file in one of PATH's folders.
bool on_path(const char* program);

} // namespace tw::os
