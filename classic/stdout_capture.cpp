#include "stdout_capture.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace tw::classic::stdout_capture {

namespace {

// Never destroyed: the reader thread runs until the process ends.
std::mutex& order = *new std::mutex; // passing on, in order
std::atomic<bool> started{false};
std::atomic<int> real{STDOUT_FILENO};
int read_end = -1;
Sink sink_of = nullptr;
struct stat pipe_stat; // of the pipe's write end, descriptor 1

// Descriptor 1 is still our pipe: the program has not put a file of its
// own there (freopen), which stays.
bool ours() {
    struct stat now;
    return fstat(STDOUT_FILENO, &now) == 0 && now.st_dev == pipe_stat.st_dev &&
           now.st_ino == pipe_stat.st_ino;
}

void write_all(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(fd, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return; // the reader of standard output has gone
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

// Passes on what the pipe holds now. The caller holds `order`.
bool pass_on() {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(read_end, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 && errno == EAGAIN; // false at the pipe's end
        write_all(real.load(), buffer, static_cast<size_t>(n));
        if (sink_of) sink_of(buffer, static_cast<size_t>(n));
    }
}

void reader() {
    for (;;) {
        struct pollfd p = {read_end, POLLIN, 0};
        if (poll(&p, 1, -1) < 0 && errno != EINTR) return;
        std::lock_guard lock(order);
        if (!pass_on()) return;
    }
}

// At exit: what is written from now on goes straight out; what the pipe
// still holds is passed on first.
void stop() {
    if (!started.load()) return;
    fflush(stdout);
    std::lock_guard lock(order);
    if (ours()) dup2(real.load(), STDOUT_FILENO);
    pass_on();
    started = false;
}

// The child of a fork has no reader: it writes to the real output itself.
void in_child() {
    if (!started.load()) return;
    if (ours()) dup2(real.load(), STDOUT_FILENO);
    started = false;
}

} // namespace

void start(Sink sink) {
    if (started.load()) return;
    fflush(stdout);
    // Lines reach the screen as they are written, as on a terminal; DOS
    // wrote each character at once.
    setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    int pipe_ends[2];
    const int saved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved < 0) return; // no standard output to take
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) {
        close(saved);
        return;
    }
    fcntl(pipe_ends[0], F_SETFL, O_NONBLOCK);
    // Descriptor 1 stays without close-on-exec, as it was.
    if (dup2(pipe_ends[1], STDOUT_FILENO) < 0) {
        close(saved);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return;
    }
    fstat(pipe_ends[1], &pipe_stat);
    close(pipe_ends[1]);
    read_end = pipe_ends[0];
    real = saved;
    sink_of = sink;
    started = true;
    static bool hooks = [] {
        atexit(stop);
        pthread_atfork(nullptr, nullptr, in_child);
        return true;
    }();
    (void)hooks;
    std::thread(reader).detach();
}

bool active() {
    return started.load();
}

void drain() {
    if (!started.load()) return;
    fflush(stdout);
    std::lock_guard lock(order);
    if (started.load()) pass_on();
}

int real_fd() {
    return real.load();
}

void write_real(const char* bytes, size_t length) {
    if (!started.load()) {
        fwrite(bytes, 1, length, stdout);
        fflush(stdout);
        return;
    }
    // Not under `order`: the caller may hold the lock the sink takes. Its
    // own earlier output was drained before it took that lock.
    write_all(real.load(), bytes, length);
}

} // namespace tw::classic::stdout_capture
