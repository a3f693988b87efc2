/*
 * Runs a program with its standard input and output on two pipes and talks to it line by line
 * under deadlines. Output collects in a buffer that outlives a single call, so text read past one
 * newline serves the next read, and lines that a prefix search skips are gone for later calls.
 * Once the program's exit has been collected, a flag keeps the signalling code and the destructor
 * away from its process id.
 */
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at 0 because poll() takes a negative timeout as "wait forever".
int remaining_ms(Clock::time_point end) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

std::unique_ptr<Child> Child::spawn(const std::vector<std::string>& argv, bool with_stderr) {
    int to_child[2], from_child[2];
    // Close-on-exec keeps the pipe ends out of started programs; the copies that dup2 makes on 0,
    // 1 and 2 lack the flag and stay open.
    if (pipe2(to_child, O_CLOEXEC) != 0) return nullptr;
    if (pipe2(from_child, O_CLOEXEC) != 0) {
        close(to_child[0]);
        close(to_child[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    if (with_stderr) posix_spawn_file_actions_adddup2(&actions, from_child[1], 2);
    std::vector<char*> args;
    // The pointers borrow from `argv`, which outlives the spawn call; `argv` needs at least the
    // program name.
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end left open, read() would not report end of output
    // when the program exits.
    close(to_child[0]);
    close(from_child[1]);
    if (rc != 0) {
        close(to_child[1]);
        close(from_child[0]);
        return nullptr;
    }
    std::unique_ptr<Child> c(new Child());
    c->pid_ = pid;
    c->in_ = to_child[1];
    c->out_ = from_child[0];
    return c;
}

Child::~Child() {
    if (!ended_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(in_);
    close(out_);
}

void Child::signal(int sig) {
    if (!ended_) kill(pid_, sig);
}

void Child::send(const std::string& line) {
    std::string s = line + "\n";
    ssize_t n = write(in_, s.data(), s.size());
    (void)n;
}

std::optional<std::string> Child::read_line(int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        size_t nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            // Windows programs end their lines with "\r\n".
            std::string line = buffer_.substr(0, nl > 0 && buffer_[nl - 1] == '\r' ? nl - 1 : nl);
            buffer_.erase(0, nl + 1);
            return line;
        }
        pollfd p = {out_, POLLIN, 0};
        // With no time left this still picks up output that is already waiting.
        if (poll(&p, 1, remaining_ms(end)) <= 0) return std::nullopt;
        char chunk[512];
        ssize_t n = read(out_, chunk, sizeof chunk);
        // At end of output, an unfinished last line stays in the buffer and is not returned.
        if (n <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

std::optional<std::string> Child::expect(const std::string& prefix, int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    // All the reads share one deadline, so skipped lines don't extend the wait.
    while (auto line = read_line(remaining_ms(end))) {
        if (line->rfind(prefix, 0) == 0) return line;
    }
    return std::nullopt;
}

std::optional<int> Child::wait(int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 while the program runs, so even a zero timeout checks once.
        pid_t r = waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            ended_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace e2e
