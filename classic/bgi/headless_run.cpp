// Runs a program under `bgi run --headless`: its own process group, input
// from the script and --stdin, console output read as it comes, pictures
// taken from its run folder at their times and at the end, and a stop at
// the timeout. Nothing here waits on the program without a deadline.
#include "headless_run.h"

#include "backend/headless/run_files.h"
#include "png_image.h"
#include "shown_picture.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace bgi {

namespace {

using Clock = std::chrono::steady_clock;

// The handler does no more than set this; the loop in run_headless acts on it. A signal also ends
// a running poll early, so the loop notices without waiting for the next picture.
volatile sig_atomic_t interrupted = 0;

void on_interrupt(int) {
    interrupted = 1;
}

// Console output: the first kKeptBytes are kept for the report.
constexpr size_t kKeptBytes = 64 * 1024;
constexpr size_t kReportLines = 200;
constexpr size_t kLineChars = 300;

// kept holds the start of the output while total counts all that was read, so the report can tell
// how much it leaves out. Reading goes on after kept is full, because a full pipe would block the
// program.
struct Console {
    std::string kept;
    uint64_t total = 0;

    // Reads what is there now, at most 1 MiB (a flood leaves time for the
    // rest); false at the end of the output.
    bool drain(int fd) {
        // 16 rounds of 65536 bytes make the 1 MiB.
        char buffer[65536];
        for (int chunks = 0; chunks < 16; ++chunks) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                total += static_cast<uint64_t>(n);
                if (kept.size() < kKeptBytes)
                    kept.append(buffer, std::min(static_cast<size_t>(n), kKeptBytes - kept.size()));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // Needs a non-blocking descriptor, as spawn sets it up: "nothing there now" then means
            // the output is still open. Zero bytes or another error ends it.
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        return true;
    }
};

// A pid of -1 says that nothing runs. Otherwise the caller has to reap pid and close output.
struct Spawned {
    pid_t pid = -1;
    int output = -1; // the program's stdout and stderr
    int error = 0;   // errno when it could not start
};

// The program in a process group of its own (the timeout stops whatever it
// started too), killed should bgi itself end, with no display named.
Spawned spawn(const std::vector<std::string>& argv, const std::string& name,
              const HeadlessOptions& o, const std::string& folder) {
    Spawned s;
    int out[2], failed[2];
    if (pipe2(out, O_CLOEXEC) != 0) return s;
    // This pipe tells whether exec worked. Its ends close on exec, so a program that starts leaves
    // the parent's read with zero bytes, while a failed start sends its errno through.
    if (pipe2(failed, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return s;
    }
    std::vector<std::string> env_text;
    // Headless settings inherited from an outer run are dropped, so that they cannot stand beside
    // the ones added below.
    for (char** e = environ; *e; ++e)
        if (strncmp(*e, "TW_HEADLESS_", 12) != 0 && strncmp(*e, "DISPLAY=", 8) != 0 &&
            strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0)
            env_text.push_back(*e);
    env_text.push_back("TW_HEADLESS_RUN=" + folder);
    std::string input;
    for (const std::string& c : o.input)
        input += (input.empty() ? "" : ";") + c;
    env_text.push_back("TW_HEADLESS_INPUT=" + input);
    // These pointers lead into the strings of env_text, so nothing may be added there from here
    // on. All of it is built before the fork, since the child must not allocate.
    std::vector<char*> env;
    for (std::string& e : env_text)
        env.push_back(e.data());
    env.push_back(nullptr);
    std::vector<char*> args;
    // execve gets the path in argv[0], but the program sees name as its own: a temporary
    // executable still shows the name the user knows.
    for (size_t i = 0; i < argv.size(); ++i)
        args.push_back(const_cast<char*>(i == 0 ? name.c_str() : argv[i].c_str()));
    args.push_back(nullptr);
    const char* input_path = o.stdin_file.empty() ? "/dev/null" : o.stdin_file.c_str();
    sigset_t none;
    sigemptyset(&none);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls until exec.
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had bgi ended before the prctl call, no death signal would come any more. A changed
        // parent shows that case, and the child leaves by itself.
        if (getppid() != parent) _exit(127);
        const int in = open(input_path, O_RDONLY);
        // dup2 clears the close-on-exec flag on its copies, so 0, 1 and 2 stay open in the program
        // while the pipe's own descriptors close.
        if (in >= 0 && dup2(in, 0) == 0 && dup2(out[1], 1) == 1 && dup2(out[1], 2) == 2) {
            // An ignored signal stays ignored across exec, and run_headless ignores SIGQUIT and
            // SIGPIPE; the program has to start with the defaults.
            for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE})
                signal(sig, SIG_DFL);
            sigprocmask(SIG_SETMASK, &none, nullptr);
            execve(argv[0].c_str(), args.data(), env.data());
        }
        // Reached when the input could not be opened, a dup2 failed or execve returned. errno is
        // saved first, before another call can change it.
        const int e = errno;
        if (write(failed[1], &e, sizeof e) < 0) _exit(127);
        _exit(127);
    }
    // The parent's write ends must go before the read below: while one is open, that read would
    // never see the end of the pipe and bgi would hang. The same holds for the end of the
    // program's output.
    close(out[1]);
    close(failed[1]);
    int e = 0;
    const bool exec_failed = pid > 0 && read(failed[0], &e, sizeof e) == sizeof e;
    close(failed[0]);
    if (pid < 0 || exec_failed) {
        s.error = pid < 0 ? errno : e;
        // A child that could not exec has still to be reaped, or it stays behind as a zombie.
        if (exec_failed) waitpid(pid, nullptr, 0);
        close(out[0]);
        return s;
    }
    setpgid(pid, pid);
    // Console::drain relies on this. The flag belongs to the read end alone, so the program's
    // writes still block as usual.
    fcntl(out[0], F_SETFL, fcntl(out[0], F_GETFL) | O_NONBLOCK);
    s.pid = pid;
    s.output = out[0];
    return s;
}

// after_end marks a picture asked for at a time the program did not live to see; why explains a
// picture that was not written.
struct ShotResult {
    bool written = false;
    bool after_end = false;
    int width = 0, height = 0;
    std::string why;
};

ShotResult take(const Shot& s, const std::string& folder, bool ended) {
    ShotResult r;
    r.after_end = ended;
    Picture p;
    const RunEvents events = read_events(folder);
    if (!shown_picture(folder, events, &p, &r.why)) {
        // A picture left at this path by an earlier run is removed, so that it cannot pass for the
        // result of this one.
        std::error_code ec;
        std::filesystem::remove(s.file, ec);
        return r;
    }
    r.width = p.width;
    r.height = p.height;
    r.written = write_png(p, s.file, &r.why);
    return r;
}

std::string format_seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", s);
    return text;
}

std::string shot_time(const Shot& s) {
    if (s.at < 0) return "end";
    char text[32];
    std::snprintf(text, sizeof text, "%g s", s.at);
    return text;
}

void print_console(const Console& c) {
    size_t lines = 0, start = 0;
    while (start < c.kept.size() && lines < kReportLines) {
        size_t end = c.kept.find('\n', start);
        if (end == std::string::npos) end = c.kept.size();
        std::string line = c.kept.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Control characters other than tabs become '?', so escape sequences in the output cannot
        // act on a terminal showing the report. The cast keeps bytes from 128 up, such as UTF-8,
        // from counting as negative.
        for (char& ch : line)
            if (static_cast<unsigned char>(ch) < 32 && ch != '\t') ch = '?';
        if (line.size() > kLineChars) line = line.substr(0, kLineChars) + " ...";
        std::printf("console: %s\n", line.c_str());
        ++lines;
    }
    // start is now the offset of the first byte not printed, but one past the size when the last
    // line has no newline: for "ab" it is 3, cut back to 2. The rest of a line cut at kLineChars
    // counts as shown.
    const uint64_t shown = std::min<uint64_t>(start, c.kept.size());
    if (c.total > shown)
        std::printf("console: ... %llu more bytes not shown\n",
                    static_cast<unsigned long long>(c.total - shown));
}

} // namespace

int report_not_built(const std::string& name) {
    std::printf("program: %s\nstatus: did not build\n", name.c_str());
    std::fflush(stdout);
    return 1;
}

int run_headless(const std::vector<std::string>& argv, const std::string& name,
                 const std::string& label, const HeadlessOptions& o, const std::string& temp) {
    // Absolute: the program may change its folder.
    const std::string folder = std::filesystem::absolute(temp + "/run").string();
    mkdir(folder.c_str(), 0700);
    // No SA_RESTART is set, so a blocking wait comes back with EINTR.
    struct sigaction sa {};
    sa.sa_handler = on_interrupt;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
    signal(SIGQUIT, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);

    std::printf("program: %s\n", label.c_str());
    std::fflush(stdout);
    const Clock::time_point start = Clock::now();
    Spawned child = spawn(argv, name, o, folder);
    if (child.pid < 0) {
        std::printf("status: cannot start %s: %s\n", argv[0].c_str(), strerror(child.error));
        return 127;
    }
    // The descriptor becomes readable when the program ends, which wakes the poll below. If the
    // call fails it is -1, which poll skips, and the wait is held to 10 ms instead.
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child.pid, 0));
    const Clock::time_point deadline = start + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(o.timeout));

    std::vector<ShotResult> results(o.shots.size());
    std::vector<bool> taken(o.shots.size(), false);
    Console console;
    bool output_open = true, timed_out = false;
    int status = 0;
    for (;;) {
        // The end is looked for before the deadline, so a program that has just finished is
        // reported with its own status even if the time is up.
        pid_t w = waitpid(child.pid, &status, WNOHANG);
        if (w == child.pid) break;
        const Clock::time_point now = Clock::now();
        if (now >= deadline || interrupted) {
            // An interrupt takes precedence over a deadline that passed in the same round. The
            // negative pid reaches the whole group, the plain one the program itself.
            timed_out = !interrupted;
            kill(-child.pid, SIGKILL);
            kill(child.pid, SIGKILL);
            while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        // Pictures due now, and when the next one is.
        Clock::time_point wake = deadline;
        for (size_t i = 0; i < o.shots.size(); ++i) {
            // Shots for the end are left to the pass after the loop.
            if (taken[i] || o.shots[i].at < 0) continue;
            const Clock::time_point at = start + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(o.shots[i].at));
            if (at <= now) {
                results[i] = take(o.shots[i], folder, false);
                taken[i] = true;
            } else {
                wake = std::min(wake, at);
            }
        }
        // The cast drops fractions, so 0.4 ms would become 0 and the loop would spin until the
        // time came; one more millisecond prevents that. Taking pictures may have used up the
        // time, and the clamp then turns a negative wait into 0.
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now()).count() + 1;
        // Once the output has ended its place holds -1. Otherwise poll would report the hang-up at
        // once in each round.
        pollfd fds[2] = {{output_open ? child.output : -1, POLLIN, 0}, {pidfd, POLLIN, 0}};
        // Without a process descriptor the program's end is looked for often.
        poll(fds, 2, static_cast<int>(std::clamp<long long>(wait, 0, pidfd >= 0 ? 60000 : 10)));
        if (output_open && (fds[0].revents & (POLLIN | POLLHUP | POLLERR)))
            output_open = console.drain(child.output);
    }
    // Measured before the last output and pictures are read, so that work does not count as the
    // program's time.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // What it started and left behind goes too; its output so far is read.
    kill(-child.pid, SIGKILL);
    if (output_open) console.drain(child.output);
    close(child.output);
    if (pidfd >= 0) close(pidfd);
    // What is left are the shots for the end and those whose time never came. If the program ended
    // after 2 s, a shot at 5 s gets the last picture and is marked as such.
    for (size_t i = 0; i < o.shots.size(); ++i)
        if (!taken[i]) results[i] = take(o.shots[i], folder, o.shots[i].at >= 0);

    const RunEvents events = read_events(folder);
    int code = 0;
    // The order matters: both kinds of stop use SIGKILL, so from the status alone a timeout would
    // read as a crash with 128 + 9 = 137 instead of 124.
    if (interrupted) {
        std::printf("status: interrupted\n");
        code = 130;
    } else if (timed_out) {
        std::printf("status: stopped at the timeout of %g s\n", o.timeout);
        code = 124;
    } else if (WIFSIGNALED(status)) {
        std::printf("status: crashed: signal %d (%s)\n", WTERMSIG(status),
                    strsignal(WTERMSIG(status)));
        code = 128 + WTERMSIG(status);
    } else {
        code = WEXITSTATUS(status);
        std::printf("status: exited with status %d\n", code);
    }
    std::printf("time: %s\n", format_seconds(elapsed).c_str());
    if (events.windows > tw::backend::kRunMaxScreens)
        std::printf("windows: %d opened (pictures kept of the first %d)\n", events.windows,
                    tw::backend::kRunMaxScreens);
    else
        std::printf("windows: %d opened\n", events.windows);
    if (!o.input.empty())
        std::printf("input: %s\n", events.input_done    ? "all given"
                                   : events.windows > 0 ? "not all given: the program ended first"
                                                        : "not given: no window was opened");
    const size_t max_boxes = 20;
    for (size_t i = 0; i < events.boxes.size() && i < max_boxes; ++i)
        std::printf("box: %s\n", events.boxes[i].c_str());
    if (events.boxes.size() > max_boxes)
        std::printf("box: ... %zu more%s\n", events.boxes.size() - max_boxes,
                    events.boxes.size() >= 1000 ? " at least" : "");
    print_console(console);

    bool compare_failed = false;
    for (size_t i = 0; i < o.shots.size(); ++i) {
        const Shot& s = o.shots[i];
        const ShotResult& r = results[i];
        if (r.written)
            std::printf("shot: %s: %s, %d x %d%s\n", shot_time(s).c_str(), s.file.c_str(), r.width,
                        r.height, r.after_end ? " (after the end: its last picture)" : "");
        else
            std::printf("shot: %s: %s not written: %s\n", shot_time(s).c_str(), s.file.c_str(),
                        r.why.c_str());
        if (s.reference.empty()) continue;
        Picture shot, reference;
        std::string why;
        // The picture is read back from the file just written. A missing or unreadable picture on
        // either side counts as a failed comparison, not as a skipped one.
        if (!r.written || !read_png(s.file, &shot, &why) ||
            !read_png(s.reference, &reference, &why)) {
            std::printf("compare: %s with %s: no picture to compare: FAILED\n", s.file.c_str(),
                        s.reference.c_str());
            compare_failed = true;
            continue;
        }
        const uint64_t differ = pixels_differing(shot, reference);
        const uint64_t all = std::max(shot.pixels.size(), reference.pixels.size());
        // The percentage is taken of the larger picture and rounded down: 1% of 640 x 480 = 307200
        // pixels allows 3072. With no tolerance given, one differing pixel fails.
        const uint64_t allowed =
            s.tolerance_percent >= 0
                ? static_cast<uint64_t>(std::floor(s.tolerance_percent / 100.0 * all))
                : s.tolerance;
        const bool ok = differ <= allowed;
        compare_failed |= !ok;
        std::string sizes;
        if (shot.width != reference.width || shot.height != reference.height)
            sizes = " (sizes " + std::to_string(shot.width) + " x " + std::to_string(shot.height) +
                    " and " + std::to_string(reference.width) + " x " +
                    std::to_string(reference.height) + ")";
        std::printf("compare: %s with %s: %llu pixels differ%s, %llu allowed: %s\n", s.file.c_str(),
                    s.reference.c_str(), static_cast<unsigned long long>(differ), sizes.c_str(),
                    static_cast<unsigned long long>(allowed), ok ? "ok" : "FAILED");
    }
    std::fflush(stdout);
    // A failed comparison hides the program's own status, even 124 or a crash code; the status
    // line printed above still tells it.
    return compare_failed ? 3 : code;
}

} // namespace bgi
