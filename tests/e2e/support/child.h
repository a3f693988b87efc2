// A program started by a test, with its standard input and output on pipes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class Child {
  public:
    // Null when the program cannot be started. The program is looked up in
    // PATH unless its name holds a slash; it gets the test's environment.
    // With `with_stderr` its standard error comes on the same pipe as its
    // output.
    static std::unique_ptr<Child> spawn(const std::vector<std::string>& argv,
                                        bool with_stderr = false);
    // Kills the program if it still runs.
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Sends a signal (the program's end is then seen by wait()).
    void signal(int sig);
    void send(const std::string& line);
    // The next line of output (without its "\n" or "\r\n"), or nothing when none
    // came within the time.
    std::optional<std::string> read_line(int timeout_ms);
    // Reads lines until one starts with `prefix`; returns it.
    std::optional<std::string> expect(const std::string& prefix, int timeout_ms);
    // The exit status once the program has ended within the time (-1 when a
    // signal ended it), nothing otherwise.
    std::optional<int> wait(int timeout_ms);

  private:
    Child() = default;
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool ended_ = false;
};

} // namespace e2e
