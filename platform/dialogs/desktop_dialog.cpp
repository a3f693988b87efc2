// Desktop dialogs in a child process, with a modal wait that keeps the
// calling thread's windows painted.
#include "dialogs/desktop_dialog.h"

#include "user/backend_choice.h"

#include "tw/user.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tw::dialogs {

namespace {

// An empty PATH entry means the current directory. The loop runs while start <= size so that a
// trailing colon counts too: "/bin:" tries "/bin" and then ".".
bool on_path(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs(path);
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        std::string dir = dirs.substr(start, colon - start);
        if (dir.empty()) dir = ".";
        if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        start = colon + 1;
    }
    return false;
}

// Paints whatever this thread's windows need; input stays queued.
void paint_pending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessageA(&msg);
}

} // namespace

Tool desktop_tool() {
    static std::once_flag once;
    static Tool tool = Tool::None;
    // The choice is made once for all threads; a tool installed later is not noticed until the
    // process restarts. zenity wins when both are present.
    std::call_once(once, [] {
        if (std::strcmp(backend::current().name(), "headless") == 0) {
            std::fprintf(stderr, "tarnwick: no dialogs on the headless screen; "
                                 "file and print dialogs are cancelled\n");
        } else if (on_path("zenity")) {
            tool = Tool::Zenity;
        } else if (on_path("kdialog")) {
            tool = Tool::Kdialog;
        } else {
            std::fprintf(stderr, "tarnwick: neither zenity nor kdialog is installed; "
                                 "file and print dialogs are cancelled\n");
        }
        std::fflush(stderr);
    });
    return tool;
}

std::optional<std::string> run_dialog(const std::vector<std::string>& argv) {
    int out[2];
    // Close-on-exec keeps the pipe's own descriptors out of the child; the copy made on descriptor
    // 1 does not inherit the flag and stays open.
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    // The pointers borrow the strings of `argv`, which must hold at least the program name.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read below would never see end of file.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string text;
    for (;;) {
        paint_pending();
        pollfd p{out[0], POLLIN, 0};
        // The 15 ms timeout brings the loop back to paint_pending() while the dialog is silent.
        // When the child closes its output, poll() wakes and read() returns 0, which ends the
        // loop.
        const int n = poll(&p, 1, 15);
        if (n < 0 && errno != EINTR) break;
        if (n <= 0) continue;
        char buf[4096];
        const ssize_t got = read(out[0], buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        text.append(buf, static_cast<size_t>(got));
        if (text.size() > (1u << 20)) break; // a file name is never this long
    }
    // Closed before the wait, so a child that is still writing gets an error instead of blocking
    // on a full pipe while this thread waits for it.
    close(out[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    paint_pending();
    // Death by a signal counts as cancelled, like a non-zero exit. A clean exit without output
    // returns an empty string, not nullopt.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace tw::dialogs
