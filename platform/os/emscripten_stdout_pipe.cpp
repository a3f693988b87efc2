// Emscripten's file system has pipes, but its dup2 opens the old file's
// path again, which a pipe has none of ("No such file or directory"): the
// write end's stream is copied onto descriptor 1 by the file system itself.
// Its poll never waits.
#include "os/stdout_pipe.h"

#include <emscripten.h>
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
    if (pipe(ends) != 0) return -1;
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    const int placed = MAIN_THREAD_EM_ASM_INT(
        {
            try {
                const stream = FS.getStream($0);
                FS.closeStream(1);
                FS.createStream(stream, 1, 1);
                return 0;
            } catch (e) {
                return -1;
            }
        },
        ends[1]);
    if (placed != 0) {
        close(ends[0]);
        close(ends[1]);
        return -1;
    }
    // The write end stays open: the copy on descriptor 1 holds no count of
    // the pipe's users, which would let closing one free it under the other.
    fstat(ends[1], &pipe_stat);
    return ends[0];
}

bool stdout_is_pipe() {
    struct stat now;
    return fstat(STDOUT_FILENO, &now) == 0 && now.st_dev == pipe_stat.st_dev &&
           now.st_ino == pipe_stat.st_ino;
}

bool wait_for_pipe(int read_end) {
    struct pollfd p = {read_end, POLLIN, 0};
    if (poll(&p, 1, 0) < 0) return false;
    if (!(p.revents & POLLIN)) usleep(10000);
    return true;
}

} // namespace tw::os
