// Child processes through posix_spawnp, output through a pipe.
#include "os/spawn.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tw::os {

struct Child::State {
    pid_t pid = -1;
    int out = -1; // read end of the child's standard output
    bool finished = false;
    bool ok = false;
};

std::unique_ptr<Child> Child::start(const std::vector<std::string>& argv) {
    if (argv.empty()) return nullptr;
    int out[2];
    // Both ends close on exec, so the child keeps just the copy that dup2 puts on its descriptor
    // 1, which does not carry the flag.
    if (pipe2(out, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The list ends with a null, as exec expects. The pointers borrow the strings of `argv`, which
    // must stay unchanged until the spawn call returns.
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end: while it stayed open, read() would never see the end
    // of the output.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return nullptr;
    }
    auto s = std::make_unique<State>();
    s->pid = pid;
    s->out = out[0];
    return std::unique_ptr<Child>(new Child(std::move(s)));
}

Child::Child(std::unique_ptr<State> s) : state_(std::move(s)) {}

Child::~Child() {
    finish();
}

// True does not mean that text came: a timeout or a signal also returns true with nothing
// appended. One call takes at most 4096 bytes, so callers loop until false.
bool Child::read(std::string& text, int timeout_ms) {
    State& s = *state_;
    if (s.out < 0) return false;
    pollfd p{s.out, POLLIN, 0};
    const int n = poll(&p, 1, timeout_ms);
    if (n < 0) return errno == EINTR;
    if (n == 0) return true;
    char buf[4096];
    const ssize_t got = ::read(s.out, buf, sizeof buf);
    if (got < 0) return errno == EINTR;
    if (got == 0) return false;
    text.append(buf, static_cast<size_t>(got));
    return true;
}

bool Child::finish() {
    State& s = *state_;
    // The child may be waited for just once, so later calls, the destructor's included, return the
    // stored result.
    if (s.finished) return s.ok;
    s.finished = true;
    // Closed before the wait: a child blocked on a full pipe then has its write fail instead of
    // leaving both sides waiting.
    if (s.out >= 0) close(s.out);
    s.out = -1;
    int status = 0;
    while (waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
    }
    s.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return s.ok;
}

bool on_path(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs(path);
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        // An empty entry means the current folder: "/bin::/opt" tries "/bin", "." and "/opt". The
        // loop's <= lets a trailing colon count as such an entry.
        const std::string dir = colon > start ? dirs.substr(start, colon - start) : ".";
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = colon + 1;
    }
    return false;
}

} // namespace tw::os
