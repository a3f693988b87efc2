/*
 * Opens a server-side font, reads its metrics and draws text with it in pieces the protocol can
 * carry. Without the font, draw() does nothing and the metrics keep their defaults.
 */
#include "backend/x11/core_font.h"

#include <algorithm>
#include <cstdlib>

namespace tw::x11 {

CoreFont::CoreFont(xcb_connection_t* conn) : conn_(conn) {
    font_ = xcb_generate_id(conn_);
    // The checked form waits for the server's verdict, so a missing font is known before it is
    // used.
    xcb_generic_error_t* err =
        xcb_request_check(conn_, xcb_open_font_checked(conn_, font_, 5, "fixed"));
    if (err) {
        std::free(err);
        font_ = 0;
        return;
    }
    if (xcb_query_font_reply_t* q =
            xcb_query_font_reply(conn_, xcb_query_font(conn_, font_), nullptr)) {
        ascent_ = q->font_ascent;
        descent_ = q->font_descent;
        char_width_ = std::max<int>(1, q->max_bounds.character_width);
        std::free(q);
    }
}

CoreFont::~CoreFont() {
    if (font_) xcb_close_font(conn_, font_);
}

void CoreFont::draw(xcb_drawable_t d, xcb_gcontext_t gc, int x, int y,
                    const std::string& text) const {
    if (!font_) return;
    // ImageText8 carries at most 255 bytes; nothing beyond the 16-bit
    // coordinate range is sent.
    for (size_t at = 0; at < text.size() && x + char_width_ * static_cast<double>(at) < 32767;
         at += 255) {
        size_t n = std::min<size_t>(255, text.size() - at);
        // With x = 10 and 6-pixel characters, 600 characters go out as 255, 255 and 90, at x = 10,
        // 1540 and 3070.
        xcb_image_text_8(conn_, static_cast<uint8_t>(n), d, gc,
                         static_cast<int16_t>(x + char_width_ * static_cast<int>(at)),
                         static_cast<int16_t>(y), text.data() + at);
    }
}

} // namespace tw::x11
