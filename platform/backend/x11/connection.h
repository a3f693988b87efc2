// One XCB connection to the display, with the atoms and extension facts the
// backend needs. Each window thread opens its own.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>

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
};

class Connection {
  public:
    // Null when the display cannot be opened or its root visual is not
    // 24-bit true colour with 32 bits per pixel.
    static std::unique_ptr<Connection> open();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* xcb() const { return conn_; }
    xcb_screen_t* screen() const { return screen_; }
    int fd() const { return xcb_get_file_descriptor(conn_); }
    const Atoms& atoms() const { return atoms_; }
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
    Connection(xcb_connection_t* conn, xcb_screen_t* screen);
    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    Atoms atoms_;
    bool has_shm_ = false;
    uint32_t max_request_bytes_ = 0;
};

} // namespace tw::x11
