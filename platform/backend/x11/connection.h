// One XCB connection to the display, with the atoms and extension facts the
// backend needs. Each window thread opens its own.
#pragma once

#include "backend/x11/pixel_format.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tw::x11 {

struct Atoms {
    xcb_atom_t wm_protocols = 0;
    xcb_atom_t wm_delete_window = 0;
    xcb_atom_t motif_wm_hints = 0;
    xcb_atom_t net_wm_name = 0;
    xcb_atom_t net_wm_moveresize = 0;
    xcb_atom_t net_wm_window_type = 0;
    xcb_atom_t net_wm_window_type_dialog = 0;
    xcb_atom_t net_wm_window_type_popup_menu = 0;
    xcb_atom_t utf8_string = 0;
    xcb_atom_t net_wm_state = 0;
    xcb_atom_t net_wm_state_modal = 0;
    xcb_atom_t net_wm_state_above = 0;
};

class Connection {
  public:
    // Null when the display cannot be opened (no answer within the
    // connection time limit included) or its root visual is not TrueColor
    // in 16-, 24- or 32-bit pixels; `why` then tells which, naming the
    // display.
    static std::unique_ptr<Connection> open(std::string& why);
    static std::unique_ptr<Connection> open() {
        std::string why;
        return open(why);
    }
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* xcb() const { return conn_; }
    xcb_screen_t* screen() const { return screen_; }
    int fd() const { return xcb_get_file_descriptor(conn_); }
    const Atoms& atoms() const { return atoms_; }
    // The layout of the screen's pixels.
    const PixelFormat& format() const { return format_; }
    // The pixel value of a 0x00RRGGBB colour on this screen.
    uint32_t pixel(uint32_t rgb) const { return format_.pixel(rgb); }
    // The display's name, as DISPLAY gave it.
    const std::string& display() const { return display_; }
    bool has_shm() const { return has_shm_; }
    // Largest request in bytes.
    uint32_t max_request_bytes() const { return max_request_bytes_; }
    // Sends smaller requests than the server takes (tests of the splitting).
    void cap_request_bytes(uint32_t bytes) {
        if (bytes < max_request_bytes_) max_request_bytes_ = bytes;
    }
    // Waits until the server has handled every request sent so far.
    void sync();

  private:
    Connection(xcb_connection_t* conn, xcb_screen_t* screen, const PixelFormat& format);
    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    PixelFormat format_;
    std::string display_;
    Atoms atoms_;
    bool has_shm_ = false;
    uint32_t max_request_bytes_ = 0;
};

} // namespace tw::x11
