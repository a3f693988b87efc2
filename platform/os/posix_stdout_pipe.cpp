/*
 * Descriptor 1 is pointed at a new pipe whose device and inode are kept in pipe_stat. A later
 * check compares descriptor 1 with them. So stdout_to_pipe() must have succeeded before
 * stdout_is_pipe() means anything.
 */
#include "os/stdout_pipe.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::os {

namespace {
struct stat pipe_stat; // of the write end
} // namespace

int stdout_to_pipe() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    if (dup2(ends[1], STDOUT_FILENO) < 0) {
        close(ends[0]);
        close(ends[1]);
        return -1;
    }
    fstat(ends[1], &pipe_stat);
    // dup2 left a copy on descriptor 1, so this one is spare.
    close(ends[1]);
    return ends[0];
}

bool stdout_is_pipe() {
    struct stat now;
    return fstat(STDOUT_FILENO, &now) == 0 && now.st_dev == pipe_stat.st_dev &&
           now.st_ino == pipe_stat.st_ino;
}

bool wait_for_pipe(int read_end) {
    struct pollfd p = {read_end, POLLIN, 0};
    return poll(&p, 1, -1) >= 0 || errno == EINTR;
}

} // namespace tw::os
