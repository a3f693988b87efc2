#include "backend/x11/timed_connect.h"

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace tw::x11 {

namespace {

struct Attempt {
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    bool abandoned = false;
    xcb_connection_t* conn = nullptr;
    int screen = 0;
    int error = 0; // errno after a failed connect
};

std::string quoted(const std::string& name) {
    return "\"" + name + "\"";
}

std::string failure_text(const std::string& display, int code, int error) {
    const std::string d = "the X display " + quoted(display);
    switch (code) {
    case XCB_CONN_CLOSED_PARSE_ERR:
        return d + " is not a valid display name or refused the connection";
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return d + " has no such screen";
    case XCB_CONN_CLOSED_MEM_INSUFFICIENT:
        return "not enough memory to connect to " + d;
    default:
        break;
    }
    // errno tells only a failed connect apart; a server that refuses the
    // set-up (too many clients, no authorisation) has its reason written on
    // stderr by libxcb.
    std::string why = d + " refused the connection";
    if (error == ENOENT || error == ECONNREFUSED) why += " (no server is listening)";
    return why;
}

} // namespace

std::string display_name() {
    const char* d = std::getenv("DISPLAY");
    return d ? d : "";
}

Connected connect_within(std::chrono::milliseconds limit) {
    Connected out;
    const std::string display = display_name();
    if (display.empty()) {
        out.why = "DISPLAY is not set";
        return out;
    }
    auto attempt = std::make_shared<Attempt>();
    try {
        std::thread([attempt, display] {
            int screen = 0;
            int error = 0;
            xcb_connection_t* c = nullptr;
            {
                // xcb_connect reads the authority file through libXau, whose
                // file name lives in one static buffer: one set-up at a time.
                // A set-up that hangs holds the others back until their own
                // time limit, as the same server would.
                static std::mutex& serial = *new std::mutex;
                std::lock_guard one(serial);
                errno = 0;
                c = xcb_connect(display.c_str(), &screen);
                error = errno;
            }
            std::lock_guard lock(attempt->m);
            if (attempt->abandoned) {
                if (c) xcb_disconnect(c);
                return;
            }
            attempt->conn = c;
            attempt->screen = screen;
            attempt->error = error;
            attempt->done = true;
            attempt->cv.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        out.why = "no thread could be started to connect to the X display " + quoted(display);
        return out;
    }
    std::unique_lock lock(attempt->m);
    if (!attempt->cv.wait_for(lock, limit, [&] { return attempt->done; })) {
        attempt->abandoned = true;
        out.why = "the X display " + quoted(display) +
                  " accepted the connection but did not answer within " +
                  std::to_string(limit.count() / 1000) + " s";
        return out;
    }
    xcb_connection_t* c = attempt->conn;
    if (!c || xcb_connection_has_error(c)) {
        out.why =
            failure_text(display, c ? xcb_connection_has_error(c) : XCB_CONN_ERROR, attempt->error);
        if (c) xcb_disconnect(c);
        return out;
    }
    out.conn = c;
    out.screen = attempt->screen;
    return out;
}

} // namespace tw::x11
