// Opening a server connection without waiting forever: a server that
// accepts the connection and never answers would keep xcb_connect blocked
// in its set-up, so the set-up runs on a helper thread and is given up
// after a time limit.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>

namespace tw::x11 {

// How long a server has to answer the connection set-up.
constexpr std::chrono::milliseconds kConnectLimit{5000};

struct Connected {
    xcb_connection_t* conn = nullptr; // null on failure; may hold an error
    int screen = 0;
    std::string why; // the reason of a failure, naming the display
};

// The display named by DISPLAY ("" when unset).
std::string display_name();

// xcb_connect to DISPLAY within `limit`. On failure `conn` is null and
// `why` says what went wrong ("the X display ":1" refused the
// connection", "... did not answer within 5 s"). A set-up given up on
// finishes on its own thread and closes its connection then.
Connected connect_within(std::chrono::milliseconds limit = kConnectLimit);

} // namespace tw::x11
