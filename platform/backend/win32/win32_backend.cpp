// The Win32 backend: each window thread's connection is its own message
// queue, waited on together with the thread's wakeup.
#include "backend/win32/win32.h"

#include "backend/win32/native.h"
#include "backend/win32/win32_window.h"
#include "os/win32_wakeup.h"

namespace tw::win32 {

namespace {

// Messages handled per pump: a flood of mouse moves cannot keep the thread
// from its own queue; the rest waits for the next pump.
constexpr int kPumpLimit = 512;

class Win32Connection final : public backend::Connection {
  public:
    std::unique_ptr<backend::Window> create_window(const backend::WindowDesc& desc) override {
        return Win32Window::create(desc);
    }
    void wait(os::Wakeup& wakeup, int timeout_ms, bool events) override {
        os::wait_with_messages(wakeup, timeout_ms, events);
    }
    void pump() override { native_pump(kPumpLimit); }
};

class Win32Backend final : public backend::Backend {
  public:
    Win32Backend() {
        int w = 0, h = 0;
        native_screen_size(w, h);
        screen_ = SIZE{w, h};
    }
    const char* name() const override { return "win32"; }
    SIZE screen_size() const override { return screen_; }
    std::unique_ptr<backend::Connection> connect(std::string&) override {
        return std::make_unique<Win32Connection>();
    }
    int message_box(HWND, const char* text, const char* caption, UINT type) override {
        return native_message_box(text, caption, type);
    }

  private:
    SIZE screen_{};
};

} // namespace

} // namespace tw::win32

namespace tw::backend {

std::unique_ptr<Backend> win32_try_open(std::string& why) {
    if (!win32::native_display_usable(why)) return nullptr;
    return std::make_unique<win32::Win32Backend>();
}

} // namespace tw::backend
