/*
 * The box picks its buttons from the type, splits the text into lines and computes one Layout,
 * then waits for X events until one yields a nonzero answer. Painting and mouse hit tests both
 * read that same Layout, so what is drawn and what can be clicked agree. The box is painted in
 * answer to Expose events, not when it is created. Keyboard, font, window and gc all belong to the
 * connection opened for this call.
 */
#include "backend/x11/message_dialog.h"

#include "backend/message_box_buttons.h"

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

// Colours are 0x00RRGGBB and must pass through conn.pixel() before they reach the server, whose
// pixel layout may differ.
constexpr uint32_t face = 0xF0F0F0;
constexpr uint32_t ink = 0x000000;
constexpr uint32_t button_face = 0xE0E0E0;
constexpr uint32_t button_edge = 0x707070;
constexpr int margin = 20;
constexpr int button_w = 80;
constexpr int button_h = 26;
constexpr int button_gap = 10;

using backend::MessageButton;

// Returns at least one line: null or empty text gives a single empty one. Carriage returns are
// dropped and a trailing newline adds an empty line, so "a\r\nb\n" gives "a", "b" and "".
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
    std::vector<xcb_rectangle_t> buttons; // a row, centred under the text
};

// Lines are not wrapped, so text wider than the box runs out of it. With the font's initial
// 13-pixel height, one line of text makes the height 20 + 15 + 20 + 26 + 20 = 101 and puts the
// buttons at y = 55.
Layout layout(const CoreFont& font, const std::vector<std::string>& lines, size_t buttons,
              int screen_w) {
    Layout l;
    l.line_height = font.height() + 2;
    int text_w = 0;
    for (const auto& s : lines)
        text_w = std::max(text_w, font.width(s));
    // The last button has no gap after it: three buttons take 3 * 90 - 10 = 260, which makes the
    // least width 300.
    const int row_w = static_cast<int>(buttons) * (button_w + button_gap) - button_gap;
    const int least = std::max(220, row_w + 2 * margin);
    // The upper bound is raised to `least` because std::clamp needs its low bound not to exceed
    // its high one, which a very narrow screen would break.
    l.width = std::clamp(text_w + 2 * margin, least, std::max(least, screen_w - 40));
    // More lines than a screen holds are cut (the height is capped below).
    int text_h = l.line_height * static_cast<int>(std::min<size_t>(lines.size(), 2000));
    // The cap keeps the height and the button positions within the 16-bit coordinates of X.
    l.height = std::min(margin + text_h + margin + button_h + margin, 30000);
    for (size_t i = 0; i < buttons; ++i)
        l.buttons.push_back({static_cast<int16_t>((l.width - row_w) / 2 +
                                                  static_cast<int>(i) * (button_w + button_gap)),
                             static_cast<int16_t>(l.height - margin - button_h), button_w,
                             button_h});
    return l;
}

void draw(const Connection& conn, xcb_window_t w, xcb_gcontext_t gc, const CoreFont& font,
          const std::vector<std::string>& lines, const std::vector<MessageButton>& buttons,
          int default_answer, const Layout& l) {
    xcb_connection_t* c = conn.xcb();
    auto colours = [&](uint32_t fg, uint32_t bg) {
        const uint32_t v[] = {conn.pixel(fg), conn.pixel(bg)};
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, v);
    };
    colours(face, face);
    // The whole box is repainted each time, so the caller need not know which part was exposed.
    xcb_rectangle_t all = {0, 0, static_cast<uint16_t>(l.width), static_cast<uint16_t>(l.height)};
    xcb_poly_fill_rectangle(c, w, gc, 1, &all);
    colours(ink, face);
    int y = margin + font.ascent();
    for (const auto& s : lines) {
        // Matters when the height was capped: baselines only move down, so the first one below the
        // buttons' top ends the text. Reading buttons[0] needs a layout with at least one button.
        if (y > l.buttons[0].y) break;
        font.draw(w, gc, margin, y, s);
        y += l.line_height;
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        const xcb_rectangle_t& b = l.buttons[i];
        // The button Enter presses has a dark edge.
        colours(buttons[i].id == default_answer ? ink : button_edge, button_face);
        // The edge is a full rectangle with a smaller one painted over it: 80 by 26, then 78 by 24
        // one pixel further in, which leaves a one-pixel border.
        xcb_rectangle_t edge = b;
        xcb_poly_fill_rectangle(c, w, gc, 1, &edge);
        colours(button_face, button_face);
        xcb_rectangle_t inner = {static_cast<int16_t>(b.x + 1), static_cast<int16_t>(b.y + 1),
                                 static_cast<uint16_t>(b.width - 2),
                                 static_cast<uint16_t>(b.height - 2)};
        xcb_poly_fill_rectangle(c, w, gc, 1, &inner);
        colours(ink, button_face);
        const std::string label = buttons[i].label;
        // y is a baseline, hence the added ascent: with a height of 13 and an ascent of 11 it lies
        // (26 - 13) / 2 + 11 = 17 below the button's top.
        font.draw(w, gc, b.x + (b.width - font.width(label)) / 2,
                  b.y + (b.height - font.height()) / 2 + font.ascent(), label);
    }
    xcb_flush(c);
}

bool inside(const xcb_rectangle_t& r, int x, int y) {
    // The right and bottom edges are excluded: a button at x = 70, 80 wide, covers 70 to 149.
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// The button under (x, y), or -1.
int button_at(const Layout& l, int x, int y) {
    for (size_t i = 0; i < l.buttons.size(); ++i)
        if (inside(l.buttons[i], x, y)) return static_cast<int>(i);
    return -1;
}

} // namespace

int run_message_dialog(const char* text, const char* caption, UINT type) {
    const int default_answer = backend::message_box_default(type);
    const int dismissal = backend::message_box_dismissal(type);
    // Declared before the keyboard and the font, so it is destroyed after them and their
    // connection pointer stays valid.
    std::unique_ptr<Connection> conn = Connection::open();
    if (!conn) return default_answer;
    const std::vector<MessageButton> buttons = backend::message_box_buttons(type);
    xcb_connection_t* c = conn->xcb();
    Keyboard keyboard(c);
    CoreFont font(c);
    std::vector<std::string> lines = split_lines(text);
    const xcb_screen_t* screen = conn->screen();
    Layout l = layout(font, lines, buttons.size(), screen->width_in_pixels);
    // A box larger than the screen starts at 0, which keeps its top left corner in view.
    int x = std::max(0, (screen->width_in_pixels - l.width) / 2);
    int y = std::max(0, (screen->height_in_pixels - l.height) / 2);

    xcb_window_t w = xcb_generate_id(c);
    // The values must follow the order of the mask bits, background pixel before event mask.
    const uint32_t values[] = {conn->pixel(face),
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                   XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(l.width),
                      static_cast<uint16_t>(l.height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
    // Title, hints and protocols are set before mapping, since window managers read them when the
    // window is mapped.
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
    int pressed = -1;
    // 0 means no answer yet, so a button id of 0 could not end the loop.
    int answer = 0;
    while (!answer) {
        xcb_generic_event_t* ev = xcb_wait_for_event(c);
        if (!ev) { // the display is gone
            answer = default_answer;
            break;
        }
        // The top bit marks events sent by another client. Close requests come that way, as 0xA1
        // instead of 0x21, and would match no case with the bit left in.
        switch (ev->response_type & 0x7F) {
        case XCB_EXPOSE:
            // count is the number of Expose events still to follow, so a series of them is painted
            // once, at its last.
            if (reinterpret_cast<xcb_expose_event_t*>(ev)->count == 0)
                draw(*conn, w, gc, font, lines, buttons, default_answer, l);
            // The server refuses focus to a window that is not viewable, and the first Expose
            // shows that it is. Doing this once keeps later exposures from pulling the focus back.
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
            if (vk == VK_RETURN || vk == VK_SPACE) answer = default_answer;
            // If the type has no dismissal and the value is 0, the loop simply goes on; the close
            // box below works the same way.
            if (vk == VK_ESCAPE) answer = dismissal;
            break;
        }
        case XCB_BUTTON_PRESS: {
            auto* e = reinterpret_cast<xcb_button_press_event_t*>(ev);
            // Pressing any other mouse button, or pressing outside the buttons, forgets the
            // earlier press.
            pressed = e->detail == 1 ? button_at(l, e->event_x, e->event_y) : -1;
            break;
        }
        case XCB_BUTTON_RELEASE: {
            auto* e = reinterpret_cast<xcb_button_release_event_t*>(ev);
            // The release must be over the button that was pressed, so sliding off it before
            // letting go cancels the click.
            if (pressed >= 0 && e->detail == 1 && button_at(l, e->event_x, e->event_y) == pressed)
                answer = buttons[static_cast<size_t>(pressed)].id;
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            auto* e = reinterpret_cast<xcb_client_message_event_t*>(ev);
            if (e->type == conn->atoms().wm_protocols &&
                e->data.data32[0] == conn->atoms().wm_delete_window)
                answer = dismissal;
            break;
        }
        case XCB_MAPPING_NOTIFY:
            keyboard.reload();
            break;
        default:
            break;
        }
        // XCB hands over each event as malloc'd memory. The cases leave the switch with break, not
        // return, so that they get here.
        std::free(ev);
    }
    xcb_free_gc(c, gc);
    xcb_destroy_window(c, w);
    xcb_flush(c);
    return answer;
}

} // namespace tw::x11
