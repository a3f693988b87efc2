// The X11 backend: one server connection per window thread, message boxes
// on a connection of their own.
#include "backend/x11/x11.h"

#include "backend/x11/connection.h"
#include "backend/x11/message_dialog.h"
#include "backend/x11/thread_connection.h"
#include "backend/x11/timed_connect.h"

#include <tw/user_codes.h>

namespace tw::x11 {

namespace {

class X11Backend : public backend::Backend {
  public:
    explicit X11Backend(std::unique_ptr<Connection> first)
        : first_(std::move(first)), screen_{first_->screen()->width_in_pixels,
                                            first_->screen()->height_in_pixels} {}
    const char* name() const override { return "x11"; }
    SIZE screen_size() const override { return screen_; }
    std::unique_ptr<backend::Connection> connect(std::string& why) override {
        std::unique_ptr<Connection> conn = Connection::open(why);
        if (!conn) return nullptr;
        return std::make_unique<ThreadConnection>(std::move(conn));
    }
    int message_box(HWND, const char* text, const char* caption, UINT type) override {
        return run_message_dialog(text, caption, type);
    }

  private:
    // The connection that found the display stays open as long as the
    // process: a server that resets when its last client leaves (plain
    // Xvfb, xinit) then never resets between one window thread's connection
    // and the next, nor between this one and the first window's.
    std::unique_ptr<Connection> first_;
    SIZE screen_;
};

} // namespace

} // namespace tw::x11

namespace tw::backend {

std::unique_ptr<Backend> x11_try_open(std::string& why) {
    if (x11::display_name().empty()) return nullptr;
    std::unique_ptr<x11::Connection> first = x11::Connection::open(why);
    if (!first) return nullptr;
    return std::make_unique<x11::X11Backend>(std::move(first));
}

} // namespace tw::backend
