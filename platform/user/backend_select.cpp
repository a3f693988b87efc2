// Chooses the process's backend when it is first needed.
#include "user/backend_choice.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#ifdef TW_WITH_X11
#include "backend/x11/x11.h"
#endif
#ifdef TW_WITH_WIN32
#include "backend/win32/win32.h"
#endif

namespace tw::backend {

namespace {

// The mutex guards both fields. Once set, the backend is not replaced, so the reference current()
// returns stays usable after the lock is released.
struct Choice {
    std::mutex m;
    std::unique_ptr<Backend> backend;
    bool headless_forced = false;
};

Choice& choice() {
    // Never freed, so threads still running while static destructors run at exit can use it.
    static auto* c = new Choice;
    return *c;
}

} // namespace

Backend& current() {
    Choice& c = choice();
    std::lock_guard lock(c.m);
    if (!c.backend) {
        // The sink is in place before any backend is tried, so input has somewhere to go from the
        // moment one opens.
        set_input_sink(&window_input());
        // Under `bgi run --headless` no display is ever used.
        if (std::getenv("TW_HEADLESS_RUN")) c.headless_forced = true;
        std::string why;
#ifdef TW_WITH_X11
        if (!c.headless_forced) c.backend = x11_try_open(why);
#endif
#ifdef TW_WITH_WIN32
        if (!c.headless_forced) c.backend = win32_try_open(why);
#endif
#ifdef TW_WITH_WEB
        if (!c.headless_forced) c.backend = web_try_open(why);
#endif
        // Nothing opened, or headless was forced. Only the first case is reported, with the reason
        // if an attempt left one in `why`.
        if (!c.backend) {
            if (!c.headless_forced) {
                if (why.empty())
                    std::fprintf(stderr, "tarnwick: no display, using the headless screen\n");
                else
                    std::fprintf(stderr, "tarnwick: %s; using the headless screen\n", why.c_str());
            }
            c.backend = headless_create();
        }
    }
    return *c.backend;
}

bool force_headless() {
    Choice& c = choice();
    std::lock_guard lock(c.m);
    // Too late to choose: this succeeds only if the backend already made is the headless one.
    // Before that, the flag is enough, since current() reads it under the same lock.
    if (c.backend) return std::string(c.backend->name()) == "headless";
    c.headless_forced = true;
    return true;
}

} // namespace tw::backend
