// The server's built-in "fixed" font, for the popup menu and the message box.
#pragma once

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace tw::x11 {

class CoreFont {
  public:
    explicit CoreFont(xcb_connection_t* conn);
    ~CoreFont();
    CoreFont(const CoreFont&) = delete;
    CoreFont& operator=(const CoreFont&) = delete;

    xcb_font_t id() const { return font_; }
    int ascent() const { return ascent_; }
    int height() const { return ascent_ + descent_; }
    // Saturates far beyond any screen.
    int width(const std::string& text) const {
        return static_cast<int>(
            std::min<int64_t>(int64_t{char_width_} * static_cast<int64_t>(text.size()), 1 << 24));
    }
    // Draws `text` with its baseline at y in the gc's foreground colour.
    void draw(xcb_drawable_t d, xcb_gcontext_t gc, int x, int y, const std::string& text) const;

  private:
    xcb_connection_t* conn_;
    xcb_font_t font_ = 0;
    int ascent_ = 11;
    int descent_ = 2;
    int char_width_ = 6;
};

} // namespace tw::x11
