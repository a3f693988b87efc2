// Desktop dialogs in a child process, with a modal wait that keeps the
// calling thread's windows painted.
#include "dialogs/desktop_dialog.h"

#include "dialogs/own_dialog.h"

#include "os/spawn.h"
#include "user/backend_choice.h"

#include "tw/user.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace tw::dialogs {

namespace {

// Paints whatever this thread's windows need; input stays queued.
void paint_pending() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_PAINT, WM_PAINT, PM_REMOVE))
        DispatchMessageA(&msg);
}

} // namespace

Tool desktop_tool() {
    if (own_dialogs_wanted()) return Tool::Own;
    static std::once_flag once;
    static Tool tool = Tool::None;
    std::call_once(once, [] {
        if (std::strcmp(backend::current().name(), "headless") == 0) {
            std::fprintf(stderr, "tarnwick: no dialogs on the headless screen; "
                                 "file and print dialogs are cancelled\n");
        } else if (os::on_path("zenity")) {
            tool = Tool::Zenity;
        } else if (os::on_path("kdialog")) {
            tool = Tool::Kdialog;
        } else {
            tool = Tool::Own;
            std::fprintf(stderr, "tarnwick: neither zenity nor kdialog is installed; "
                                 "the library's own file and print dialogs are used\n");
        }
        std::fflush(stderr);
    });
    return tool;
}

std::optional<std::string> run_dialog(const std::vector<std::string>& argv) {
    std::unique_ptr<os::Child> child = os::Child::start(argv);
    if (!child) return std::nullopt;
    std::string text;
    // A file name is never a megabyte long.
    for (bool more = true; more && text.size() <= (1u << 20);) {
        paint_pending();
        more = child->read(text, 15);
    }
    const bool ok = child->finish();
    paint_pending();
    if (!ok) return std::nullopt;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

} // namespace tw::dialogs
