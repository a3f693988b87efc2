// The server's built-in "fixed" font, for the popup menu and the message box.
#pragma once

#include <xcb/xcb.h>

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
    int width(const std::string& text) const { return char_width_ * static_cast<int>(text.size()); }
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
