// The test's own view of the X display: finding windows, their geometry,
// properties and pixels, and the messages a window manager would send.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

struct Geometry {
    int x = 0, y = 0; // on the root window
    int width = 0, height = 0;
};

// Pixels of a rectangle, 0x00RRGGBB, rows top down.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    long count(uint32_t rgb) const;
    // Writes a PNG file (for looking at a failure).
    bool save_png(const std::string& path) const;
};

class XDisplay {
  public:
    // Null without a display.
    static std::unique_ptr<XDisplay> open();
    ~XDisplay();

    // A viewable window titled `name` (WM_NAME), 0 when none appears in time.
    xcb_window_t wait_for_window(const std::string& name, int timeout_ms);
    // Waits until no viewable window has that title.
    bool wait_gone(const std::string& name, int timeout_ms);
    Geometry geometry(xcb_window_t w);
    xcb_window_t root() const { return screen_->root; }
    // What the screen shows over the window (other windows included).
    Picture on_screen(xcb_window_t w);
    Picture picture(xcb_window_t w);
    Picture picture(xcb_window_t w, int x, int y, int width, int height);
    // The 32-bit values of property `name` on the window.
    std::vector<uint32_t> property32(xcb_window_t w, const std::string& name);
    // A plain window of one colour over the given root area, and its end.
    xcb_window_t cover(int x, int y, int width, int height, uint32_t rgb);
    void destroy(xcb_window_t w);
    // What a window manager sends for the close box.
    void send_delete_window(xcb_window_t w);
    bool has_shm();

    xcb_atom_t atom(const std::string& name);

  private:
    XDisplay(xcb_connection_t* c, xcb_screen_t* s) : conn_(c), screen_(s) {}
    std::vector<xcb_window_t> viewable_named(const std::string& name);
    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
};

// Runs xdotool with the arguments (shell words), with a time limit; true
// when it succeeded.
bool xdotool(const std::string& args);

} // namespace e2e
