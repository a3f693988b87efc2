// The web backend: every window is a canvas on the page. The program runs
// in workers; the page's thread shows the canvases (page.js) and gives
// their input back through page_input.cpp.
#include "backend/backend.h"
#include "backend/message_box_buttons.h"
#include "backend/web/input_queue.h"
#include "backend/web/page_calls.h"
#include "backend/web/web_window.h"

#include <emscripten/threading.h>

#include <atomic>
#include <string>

namespace tw::backend {

namespace {

// One connection owns one queue, which it shares with each window it creates.
class WebConnection final : public Connection {
  public:
    // Windows may keep the queue alive after the connection, so the pointer to the thread's wakeup
    // has to be cleared; a later push would otherwise wake an object that may be gone.
    ~WebConnection() override { input_->set_wakeup(nullptr); }

    std::unique_ptr<Window> create_window(const WindowDesc& d) override {
        return web::WebWindow::create(d, input_);
    }
    void wait(os::Wakeup& wakeup, int timeout_ms, bool) override {
        // Input queued before the wakeup was known wakes it at once.
        input_->set_wakeup(&wakeup);
        // The wakeup stays set after this returns, so input arriving between waits is signalled
        // too.
        wakeup.wait(timeout_ms);
    }
    void pump() override {
        using Kind = web::InputEvent::Kind;
        // The whole queue is taken at once and its lock released before the handlers run. Input
        // that arrives meanwhile waits for the next pump.
        for (const web::InputEvent& e : input_->take()) {
            switch (e.kind) {
            case Kind::Key:
                input_key(e.hwnd, e.message, e.vk, e.lparam, e.ch);
                break;
            case Kind::Move:
                input_mouse_move(e.hwnd, e.x, e.y, e.keys);
                break;
            case Kind::Button:
                input_mouse_button(e.hwnd, e.button, e.down, e.x, e.y, e.keys);
                break;
            case Kind::Wheel:
                input_mouse_wheel(e.hwnd, e.delta, e.x, e.y, e.keys);
                break;
            case Kind::Close:
                input_close(e.hwnd);
                break;
            case Kind::Moved:
                input_moved(e.hwnd, e.x, e.y);
                break;
            case Kind::Command:
                input_syscommand(e.hwnd, e.command);
                break;
            }
        }
    }

  private:
    std::shared_ptr<web::InputQueue> input_ = std::make_shared<web::InputQueue>();
};

class WebBackend final : public Backend {
  public:
    const char* name() const override { return "web"; }
    SIZE screen_size() const override {
        const int s = tw_page_screen_size();
        // For example, 0x07800438 is 1920 x 1080.
        return SIZE{s >> 16 & 0x7FFF, s & 0xFFFF};
    }
    std::unique_ptr<Connection> connect(std::string&) override {
        return std::make_unique<WebConnection>();
    }
    int message_box(HWND, const char* text, const char* caption, UINT type) override {
        // The page's own thread must never block.
        if (emscripten_is_main_browser_thread()) return message_box_default(type);
        // For MB_YESNO this makes two lines: 6, a tab and Yes, then 7, a tab and No.
        std::string buttons;
        for (const MessageButton& b : message_box_buttons(type))
            buttons += std::to_string(b.id) + "\t" + b.label + "\n";
        // Zero stands for "not answered yet", which works because no button has the id 0. The
        // variable lives on this stack, so the function must not return before the page has stored
        // the answer.
        alignas(4) std::atomic<int32_t> answer{0};
        tw_page_message_box(text ? text : "", caption ? caption : "", buttons.c_str(),
                            message_box_default(type), message_box_dismissal(type),
                            reinterpret_cast<int32_t*>(&answer));
        // The futex sleeps only while the value is still 0, so an answer stored between the load
        // and the wait is not missed. Each wait ends after a second at the latest, and the loop
        // looks again.
        int32_t id;
        while ((id = answer.load()) == 0)
            emscripten_futex_wait(&answer, 0, 1000);
        return id;
    }
};

} // namespace

// Null means that there is no page to show windows on; the string is left untouched.
std::unique_ptr<Backend> web_try_open(std::string&) {
    if (!tw_page_present()) return nullptr;
    return std::make_unique<WebBackend>();
}

} // namespace tw::backend
