/*
 * Runs a message box from start to finish in one blocking call, with an event loop of its own.
 * split_lines and layout run once, before the window exists, because the window takes its size
 * from the Layout. From then on draw paints from that Layout and the loop tests clicks against its
 * button rectangle, so the button seen and the button clicked are the same. Each event that
 * dismisses the box sets done, and the window is destroyed after the loop.
 */
#include "backend/x11/message_dialog.h"

#include "backend/x11/connection.h"
#include "backend/x11/core_font.h"
#include "backend/x11/keyboard.h"
#include "backend/x11/window_hints.h"

#include <tw/user_codes.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace tw::x11 {

namespace {

constexpr uint32_t face = 0xF0F0F0;
constexpr uint32_t ink = 0x000000;
constexpr uint32_t button_face = 0xE0E0E0;
constexpr uint32_t button_edge = 0x707070;
constexpr int margin = 20;
constexpr int button_w = 80;
constexpr int button_h = 26;

// The result has at least one line. Carriage returns are dropped and each line feed opens a new
// line, so "a\r\nb\n" gives "a", "b" and an empty third line, and null text gives one empty line.
std::vector<std::string> split_lines(const char* text) {
    std::vector<std::string> lines(1);
    for (const char* p = text ? text : ""; *p; p++) {
        if (*p == '\r') continue;
        if (*p == '\n')
            lines.emplace_back();
        else
            lines.back() += *p;
    }
    return lines;
}

struct Layout {
    int width, height, line_height;
    xcb_rectangle_t button;
};

Layout layout(const CoreFont& font, const std::vector<std::string>& lines, int screen_w) {
    Layout l;
    l.line_height = font.height() + 2;
    int text_w = 0;
    for (const auto& s : lines)
        text_w = std::max(text_w, font.width(s));
    // The inner max keeps the upper bound from falling below 220 on a very narrow screen, as
    // std::clamp requires.
    l.width = std::clamp(text_w + 2 * margin, 220, std::max(220, screen_w - 40));
    // More lines than a screen holds are cut (the height is capped below).
    int text_h = l.line_height * static_cast<int>(std::min<size_t>(lines.size(), 2000));
    // From top to bottom: margin, text, margin, button, margin. Two lines of 15 pixels give 20 +
    // 30 + 20 + 26 + 20 = 116, which puts the button's top at 116 - 20 - 26 = 70.
    l.height = std::min(margin + text_h + margin + button_h + margin, 30000);
    l.button = {static_cast<int16_t>((l.width - button_w) / 2),
                static_cast<int16_t>(l.height - margin - button_h), button_w, button_h};
    return l;
}

void draw(const Connection& conn, xcb_window_t w, xcb_gcontext_t gc, const CoreFont& font,
          const std::vector<std::string>& lines, const Layout& l) {
    xcb_connection_t* c = conn.xcb();
    auto colours = [&](uint32_t fg, uint32_t bg) {
        const uint32_t v[] = {conn.pixel(fg), conn.pixel(bg)};
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, v);
    };
    colours(face, face);
    xcb_rectangle_t all = {0, 0, static_cast<uint16_t>(l.width), static_cast<uint16_t>(l.height)};
    xcb_poly_fill_rectangle(c, w, gc, 1, &all);
    colours(ink, face);
    int y = margin + font.ascent();
    for (const auto& s : lines) {
        // Stops at the button when the capped height cannot hold all the lines. The button is
        // painted after the text, so it covers a line that reaches into it.
        if (y > l.button.y) break;
        font.draw(w, gc, margin, y, s);
        y += l.line_height;
    }
    colours(button_edge, button_face);
    xcb_rectangle_t edge = l.button;
    xcb_poly_fill_rectangle(c, w, gc, 1, &edge);
    colours(button_face, button_face);
    xcb_rectangle_t inner = {
        static_cast<int16_t>(l.button.x + 1), static_cast<int16_t>(l.button.y + 1),
        static_cast<uint16_t>(l.button.width - 2), static_cast<uint16_t>(l.button.height - 2)};
    xcb_poly_fill_rectangle(c, w, gc, 1, &inner);
    colours(ink, button_face);
    const std::string ok = "OK";
    font.draw(w, gc, l.button.x + (l.button.width - font.width(ok)) / 2,
              l.button.y + (l.button.height - font.height()) / 2 + font.ascent(), ok);
    xcb_flush(c);
}

bool inside(const xcb_rectangle_t& r, int x, int y) {
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

} // namespace

bool run_message_dialog(const char* text, const char* caption) {
    // Declared before the keyboard and the font, which use its xcb connection, so that it is
    // destroyed after them.
    std::unique_ptr<Connection> conn = Connection::open();
    if (!conn) return false;
    xcb_connection_t* c = conn->xcb();
    Keyboard keyboard(c);
    CoreFont font(c);
    std::vector<std::string> lines = split_lines(text);
    const xcb_screen_t* screen = conn->screen();
    Layout l = layout(font, lines, screen->width_in_pixels);
    int x = std::max(0, (screen->width_in_pixels - l.width) / 2);
    int y = std::max(0, (screen->height_in_pixels - l.height) / 2);

    xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {conn->pixel(face),
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                   XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(l.width),
                      static_cast<uint16_t>(l.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // Title, hints and type are set before the window is mapped, since a window manager looks at
    // them when it takes the window over.
    set_title(*conn, w, caption ? caption : "");
    set_size_hints(*conn, w, x, y, l.width, l.height);
    set_delete_protocol(*conn, w);
    set_window_type(*conn, w, conn->atoms().net_wm_window_type_dialog);
    set_modal(*conn, w);
    xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t no_exposures = 0;
    xcb_create_gc(c, gc, w, XCB_GC_GRAPHICS_EXPOSURES, &no_exposures);
    if (font.id()) {
        uint32_t f = font.id();
        xcb_change_gc(c, gc, XCB_GC_FONT, &f);
    }
    xcb_map_window(c, w);
    xcb_flush(c);

    bool focused = false;
    bool pressed_on_button = false;
    bool done = false;
    while (!done) {
        xcb_generic_event_t* ev = xcb_wait_for_event(c);
        if (!ev) break; // the display is gone
        // The top bit marks an event sent by another client with SendEvent. A window manager's
        // close request arrives that way and would not match its case without the mask.
        switch (ev->response_type & 0x7F) {
        case XCB_EXPOSE:
            // count tells how many exposures of the same series still follow; waiting for 0 draws
            // the whole box once per series.
            if (reinterpret_cast<xcb_expose_event_t*>(ev)->count == 0)
                draw(*conn, w, gc, font, lines, l);
            // X refuses the focus to a window that is not viewable, so the request waits for the
            // first exposure, which shows that the window is on the screen.
            if (!focused) {
                // The box takes the keys, as a modal box does.
                xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, w, XCB_CURRENT_TIME);
                xcb_flush(c);
                focused = true;
            }
            break;
        case XCB_KEY_PRESS: {
            auto* e = reinterpret_cast<xcb_key_press_event_t*>(ev);
            unsigned vk = keyboard.translate(e->detail, e->state).vk;
            done = vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_SPACE;
            break;
        }
        case XCB_BUTTON_PRESS: {
            auto* e = reinterpret_cast<xcb_button_press_event_t*>(ev);
            // A click needs both its press and its release, with mouse button 1, on the OK button.
            // A press elsewhere or with another button clears the flag, so sliding onto OK before
            // letting go does nothing.
            pressed_on_button = e->detail == 1 && inside(l.button, e->event_x, e->event_y);
            break;
        }
        case XCB_BUTTON_RELEASE: {
            auto* e = reinterpret_cast<xcb_button_release_event_t*>(ev);
            done = pressed_on_button && e->detail == 1 && inside(l.button, e->event_x, e->event_y);
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            auto* e = reinterpret_cast<xcb_client_message_event_t*>(ev);
            done = e->type == conn->atoms().wm_protocols &&
                   e->data.data32[0] == conn->atoms().wm_delete_window;
            break;
        }
        case XCB_MAPPING_NOTIFY:
            keyboard.reload();
            break;
        default:
            break;
        }
        std::free(ev);
    }
    xcb_free_gc(c, gc);
    xcb_destroy_window(c, w);
    xcb_flush(c);
    return true;
}

} // namespace tw::x11
