/*
 * Runs the X side of one window thread: pump() takes events from the connection, and handle()
 * offers them to the keyboard first, then routes them by window id to an X11Window, which turns
 * them into window input. wait() sleeps on the descriptor of the same connection. The window list
 * holds plain pointers, and a window takes itself out through forget() in its destructor. Once the
 * connection is lost, pump() returns at once and wait() no longer watches it.
 */
#include "backend/x11/thread_connection.h"

#include "backend/x11/display_lost.h"
#include "backend/x11/x11_window.h"
#include "os/posix_wakeup.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tw::x11 {

// The keyboard and the font use the connection, so conn_ must stay declared before them: members
// are built in that order and destroyed in reverse.
ThreadConnection::ThreadConnection(std::unique_ptr<x11::Connection> conn)
    : conn_(std::move(conn)), keyboard_(conn_->xcb()), font_(conn_->xcb()) {}

ThreadConnection::~ThreadConnection() {
    std::free(pending_);
}

std::unique_ptr<backend::Window> ThreadConnection::create_window(const backend::WindowDesc& desc) {
    std::unique_ptr<X11Window> w = X11Window::create(*conn_, font_, desc, this);
    // The caller owns the window; the list only lets find() reach it.
    if (w) windows_.push_back(w.get());
    return w;
}

void ThreadConnection::forget(X11Window* w) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), w), windows_.end());
}

void ThreadConnection::wait(os::Wakeup& wakeup, int timeout_ms, bool events) {
    // With -1 in place of the descriptor, waiting events do not end the sleep.
    os::wait_with_fd(wakeup, timeout_ms, events && !lost_ ? conn_->fd() : -1);
}

X11Window* ThreadConnection::find(xcb_window_t id) const {
    for (X11Window* w : windows_) {
        // A menu popup has a window id of its own, but its events go to the window that opened it.
        if (w->id() == id || w->popup_id() == id) return w;
    }
    return nullptr;
}

xcb_generic_event_t* ThreadConnection::next_event() {
    // The event read ahead is older than those still queued, so it goes first to keep the server's
    // order.
    if (pending_) {
        xcb_generic_event_t* ev = pending_;
        pending_ = nullptr;
        return ev;
    }
    return xcb_poll_for_event(conn_->xcb());
}

void ThreadConnection::pump() {
    if (lost_) return;
    // A bounded batch, so a flood of pointer motion cannot keep the thread
    // from its messages; the rest waits for the next pump, which the window
    // service makes before it sleeps again.
    for (int n = 0; n < 512; n++) {
        xcb_generic_event_t* ev = next_event();
        if (!ev) break;
        handle(ev);
        std::free(ev);
    }
    // Handlers may have queued requests without sending them; they must leave before the thread
    // sleeps.
    xcb_flush(conn_->xcb());
    if (xcb_connection_has_error(conn_->xcb())) lost_server();
}

void ThreadConnection::lost_server() {
    lost_ = true;
    end_program_display_lost("lost the connection to the X display \"" + conn_->display() + "\"");
}

void ThreadConnection::handle_key(const xcb_key_press_event_t& e, bool down, bool repeat) {
    X11Window* w = find(e.event);
    if (!w) return;
    KeyMeaning k = keyboard_.translate(e.detail, e.state);
    w->on_key(k, e.detail, e.state, down, repeat);
}

void ThreadConnection::handle(xcb_generic_event_t* ev) {
    if (keyboard_.handle_event(ev)) return;
    // The top bit marks events sent by another client with SendEvent; masking it treats them like
    // the server's own.
    switch (ev->response_type & 0x7F) {
    case XCB_EXPOSE: {
        auto* e = reinterpret_cast<xcb_expose_event_t*>(ev);
        if (X11Window* w = find(e->window)) w->on_expose(*e);
        break;
    }
    case XCB_KEY_PRESS: {
        auto* e = reinterpret_cast<xcb_key_press_event_t*>(ev);
        // A press of a key already held, with no release between, is also a repeat.
        bool repeat = held_[e->detail];
        held_[e->detail] = true;
        handle_key(*e, true, repeat);
        break;
    }
    case XCB_KEY_RELEASE: {
        auto* e = reinterpret_cast<xcb_key_release_event_t*>(ev);
        // The server's auto-repeat sends a release and a press with the
        // same time stamp: that pair is one more press of a held key.
        xcb_generic_event_t* nx = xcb_poll_for_event(conn_->xcb());
        // The poll does not wait, so nx is null when nothing has followed the release yet; it then
        // counts as a real one.
        if (nx && (nx->response_type & 0x7F) == XCB_KEY_PRESS) {
            auto* p = reinterpret_cast<xcb_key_press_event_t*>(nx);
            if (p->detail == e->detail && p->time == e->time) {
                // held_ stays set, as the key never went up, and the release is dropped without
                // reaching the window.
                handle_key(*p, true, true);
                std::free(nx);
                break;
            }
        }
        // The event read ahead was not part of a repeat, so next_event() hands it out next.
        // pending_ is empty here, because next_event() gives out its content before it polls
        // again.
        pending_ = nx;
        held_[e->detail] = false;
        handle_key(*e, false, false);
        break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
        auto* e = reinterpret_cast<xcb_button_press_event_t*>(ev);
        bool down = (ev->response_type & 0x7F) == XCB_BUTTON_PRESS;
        if (X11Window* w = find(e->event))
            w->on_button(e->detail, down, e->event_x, e->event_y, e->state);
        break;
    }
    case XCB_MOTION_NOTIFY: {
        auto* e = reinterpret_cast<xcb_motion_notify_event_t*>(ev);
        if (X11Window* w = find(e->event))
            w->on_motion(e->event_x, e->event_y, e->root_x, e->root_y, e->state);
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
        X11Window* w = find(e->window);
        // find() also matches popup ids; only the main window's own geometry counts here.
        if (w && w->id() == e->window) w->on_configure();
        break;
    }
    case XCB_DESTROY_NOTIFY: {
        // Our own windows leave the list before they are destroyed: this one
        // was destroyed by another client (xdotool, a window manager's kill).
        auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(ev);
        X11Window* w = find(e->window);
        if (w && w->id() == e->window)
            end_program_display_lost("the window \"" + w->title() +
                                     "\" was destroyed by another X client");
        break;
    }
    case XCB_MAP_NOTIFY: {
        auto* e = reinterpret_cast<xcb_map_notify_event_t*>(ev);
        X11Window* w = find(e->window);
        if (w && w->id() == e->window) w->on_configure();
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        auto* e = reinterpret_cast<xcb_client_message_event_t*>(ev);
        const Atoms& a = conn_->atoms();
        // WM_PROTOCOLS messages carry the protocol's atom in the first 32-bit item, so the format
        // is checked before that item is read.
        if (e->type == a.wm_protocols && e->format == 32 &&
            e->data.data32[0] == a.wm_delete_window) {
            if (X11Window* w = find(e->window)) w->on_close_request();
        }
        break;
    }
    case XCB_MAPPING_NOTIFY: {
        auto* e = reinterpret_cast<xcb_mapping_notify_event_t*>(ev);
        // A change of the pointer button mapping does not affect key translation and needs no
        // reload.
        if (e->request == XCB_MAPPING_KEYBOARD || e->request == XCB_MAPPING_MODIFIER)
            keyboard_.reload();
        break;
    }
    default:
        break;
    }
}

} // namespace tw::x11
