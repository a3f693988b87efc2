// The server connection of one window thread: its windows, its keyboard
// and the pump that turns its events into window input.
#pragma once

#include "backend/backend.h"
#include "backend/x11/connection.h"
#include "backend/x11/core_font.h"
#include "backend/x11/keyboard.h"

#include <bitset>
#include <memory>
#include <vector>

namespace tw::x11 {

class X11Window;

class ThreadConnection : public backend::Connection {
  public:
    explicit ThreadConnection(std::unique_ptr<x11::Connection> conn);
    ~ThreadConnection() override;

    std::unique_ptr<backend::Window> create_window(const backend::WindowDesc& desc) override;
    void wait(os::Wakeup& wakeup, int timeout_ms, bool events) override;
    void pump() override;

    void forget(X11Window* w);

  private:
    X11Window* find(xcb_window_t id) const;
    xcb_generic_event_t* next_event();
    void handle(xcb_generic_event_t* ev);
    void handle_key(const xcb_key_press_event_t& e, bool down, bool repeat);
    void lost_server();

    std::unique_ptr<x11::Connection> conn_;
    Keyboard keyboard_;
    CoreFont font_;
    std::vector<X11Window*> windows_;
    std::bitset<256> held_;
    // One event read ahead while telling auto-repeat from a real release.
    xcb_generic_event_t* pending_ = nullptr;
    bool lost_ = false;
};

} // namespace tw::x11
