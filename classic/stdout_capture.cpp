#include "stdout_capture.h"

#include "os/stdout_pipe.h"

#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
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

// Descriptor 1 is still our pipe: a file the program put there (freopen)
// stays.
bool ours() {
    return tw::os::stdout_is_pipe();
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
        if (!tw::os::wait_for_pipe(read_end)) return;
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
    const int saved = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (saved < 0) return; // no standard output to take
    const int pipe_read = tw::os::stdout_to_pipe();
    if (pipe_read < 0) {
        close(saved);
        return;
    }
    read_end = pipe_read;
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
