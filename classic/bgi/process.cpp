/*
 * Launches a program directly with posix_spawn and collects how it ended. start returns a Child
 * that holds the pid, or -1 if the launch failed, and wait_for turns that Child into an Outcome. A
 * failed start can be passed straight on, since wait_for answers it with started still false.
 */
#include "process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace bgi {

Child start(const std::vector<std::string>& argv, const std::string& name) {
    std::vector<char*> args;
    // argv needs at least one string, because argv[0] is read again below to choose the program.
    // The pointers borrow from argv and name, which outlive the spawn call.
    for (size_t i = 0; i < argv.size(); ++i)
        args.push_back(const_cast<char*>(i == 0 && !name.empty() ? name.c_str() : argv[i].c_str()));
    args.push_back(nullptr);
    // Signals bgi ignores while it waits are the child's as usual.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = argv[0].find('/') == std::string::npos
                       ? posix_spawnp(&pid, argv[0].c_str(), nullptr, &attr, args.data(), environ)
                       : posix_spawn(&pid, argv[0].c_str(), nullptr, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    return Child{rc == 0 ? static_cast<int>(pid) : -1};
}

Outcome wait_for(Child child) {
    Outcome out;
    if (child.pid < 0) return out;
    out.started = true;
    int status = 0;
    // A signal handled here can interrupt the wait while the child still runs, so EINTR means wait
    // again.
    while (waitpid(child.pid, &status, 0) < 0)
        if (errno != EINTR) return out;
    if (WIFEXITED(status)) {
        out.exited = true;
        out.code = WEXITSTATUS(status);
    } else {
        out.code = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return out;
}

} // namespace bgi
