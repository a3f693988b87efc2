// Wakeups on Linux: an eventfd, polled together with a backend's descriptor.
#include "os/posix_wakeup.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace tw::os {

struct Wakeup::State {
    int fd = -1;
};

Wakeup::Wakeup() : state_(std::make_unique<State>()) {
    // Not blocking, because wait_with_fd() reads until nothing is left and would otherwise hang on
    // its last read.
    state_->fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

Wakeup::~Wakeup() {
    if (state_->fd >= 0) ::close(state_->fd);
}

void Wakeup::wake() {
    uint64_t one = 1;
    while (::write(state_->fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void Wakeup::wait(int timeout_ms) {
    wait_with_fd(*this, timeout_ms, -1);
}

void wait_with_fd(Wakeup& w, int timeout_ms, int fd) {
    const int own = w.state().fd;
    pollfd fds[2] = {{own, POLLIN, 0}, {fd, POLLIN, 0}};
    ::poll(fds, fd >= 0 ? 2 : 1, timeout_ms);
    uint64_t count;
    // One read takes the whole count and sets it to zero, so three wakes end a single wait. The
    // next read fails with EAGAIN and ends the loop.
    while (::read(own, &count, sizeof count) > 0) {
    }
}

} // namespace tw::os
