// The X11 backend: one server connection per window thread, message boxes
// on a connection of their own.
#include "backend/x11/x11.h"

#include "backend/x11/connection.h"
#include "backend/x11/message_dialog.h"
#include "backend/x11/thread_connection.h"

#include <tw/user.h>

namespace tw::x11 {

namespace {

class X11Backend : public backend::Backend {
  public:
    explicit X11Backend(SIZE screen) : screen_(screen) {}
    const char* name() const override { return "x11"; }
    SIZE screen_size() const override { return screen_; }
    std::unique_ptr<backend::Connection> connect() override {
        std::unique_ptr<Connection> conn = Connection::open();
        if (!conn) return nullptr;
        return std::make_unique<ThreadConnection>(std::move(conn));
    }
    int message_box(HWND, const char* text, const char* caption, UINT) override {
        run_message_dialog(text, caption);
        return IDOK;
    }

  private:
    SIZE screen_;
};

} // namespace

} // namespace tw::x11

namespace tw::backend {

std::unique_ptr<Backend> x11_try_open() {
    std::unique_ptr<x11::Connection> probe = x11::Connection::open();
    if (!probe) return nullptr;
    SIZE screen{probe->screen()->width_in_pixels, probe->screen()->height_in_pixels};
    return std::make_unique<x11::X11Backend>(screen);
}

} // namespace tw::backend
