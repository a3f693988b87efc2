/*
 * Turns a list of menu items into a popup window and its key and pointer events into an Outcome.
 * The constructor lays the items out in tops_, creates and maps the window, asks for the grabs and
 * lights the first selectable item; the destructor gives these up again. In between, the owner
 * feeds events to key, button, motion and expose. Hit testing and drawing both read tops_, so they
 * agree on where an item lies. An Outcome with done set only asks for the close: destroying the
 * object is left to the owner.
 */
#include "backend/x11/menu_popup.h"

#include "backend/x11/window_hints.h"

#include <tw/user_codes.h>

#include <algorithm>
#include <cstdlib>

namespace tw::x11 {

namespace {

constexpr uint32_t face = 0xF0F0F0;
constexpr uint32_t ink = 0x000000;
constexpr uint32_t grayed_ink = 0x808080;
constexpr uint32_t highlight = 0x3366CC;
constexpr uint32_t highlight_ink = 0xFFFFFF;
constexpr uint32_t rule = 0xA0A0A0;
constexpr int pad_x = 14;
constexpr int pad_y = 3;
constexpr int separator_height = 7;

bool is_separator(const backend::MenuItem& it) {
    return (it.flags & MF_SEPARATOR) != 0;
}

} // namespace

MenuPopup::MenuPopup(Connection& conn, const CoreFont& font,
                     const std::vector<backend::MenuItem>& items, int x, int y)
    : conn_(conn), font_(font), items_(items) {
    int text_height = font_.height() + 2 * pad_y;
    int top = 2;
    width_ = 80;
    // tops_ gets one entry more than there are items, so item i spans tops_[i] up to tops_[i + 1].
    // With a font 13 pixels high, a text item, a separator and a text item give tops 2, 21, 28 and
    // 47, and a window height of 49.
    for (const auto& it : items_) {
        tops_.push_back(top);
        top += is_separator(it) ? separator_height : text_height;
        width_ = std::max(width_, font_.width(it.text) + 2 * pad_x);
    }
    tops_.push_back(top);
    // Sizes travel as 16-bit values; a menu taller or wider than that is cut.
    width_ = std::min(width_, 8000);
    int height = std::min(top + 2, 32000);
    // Wholly on the screen, even from a window at its edge.
    const xcb_screen_t* screen = conn_.screen();
    // The extra 2 is the one-pixel border on both sides, which X does not count in a window's
    // size: on a screen 1920 wide, a menu 200 wide gets x at most 1718. The inner max keeps the
    // upper bound from falling below 0, as std::clamp requires.
    x = std::clamp(x, 0, std::max(0, screen->width_in_pixels - width_ - 2));
    y = std::clamp(y, 0, std::max(0, screen->height_in_pixels - height - 2));

    xcb_connection_t* c = conn_.xcb();
    win_ = xcb_generate_id(c);
    // The values must follow the order of the mask bits, lowest first: back pixel,
    // override-redirect, event mask. Override-redirect keeps a window manager from placing or
    // framing the popup.
    const uint32_t values[] = {conn_.pixel(face), 1,
                               XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                                   XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                   XCB_EVENT_MASK_POINTER_MOTION};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, win_, conn_.screen()->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width_),
                      static_cast<uint16_t>(height), 1, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    set_title(conn_, win_, "System menu");
    set_window_type(conn_, win_, conn_.atoms().net_wm_window_type_popup_menu);
    gc_ = xcb_generate_id(c);
    const uint32_t gc_values[] = {conn_.pixel(ink), conn_.pixel(face), 0};
    xcb_create_gc(c, gc_, win_, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_GRAPHICS_EXPOSURES,
                  gc_values);
    if (font_.id()) {
        uint32_t f = font_.id();
        xcb_change_gc(c, gc_, XCB_GC_FONT, &f);
    }
    xcb_map_window(c, win_);
    // A menu owns the input until it closes, like any popup menu.
    std::free(xcb_grab_keyboard_reply(
        c,
        xcb_grab_keyboard(c, 1, win_, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    // With owner_events 1, pointer events over this client's other windows are still reported to
    // those windows; elsewhere they come relative to win_, so coordinates may be negative or
    // beyond its size.
    std::free(xcb_grab_pointer_reply(c,
                                     xcb_grab_pointer(c, 1, win_,
                                                      XCB_EVENT_MASK_BUTTON_PRESS |
                                                          XCB_EVENT_MASK_BUTTON_RELEASE |
                                                          XCB_EVENT_MASK_POINTER_MOTION,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                                                      XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
                                     nullptr));
    step(1);
}

MenuPopup::~MenuPopup() {
    xcb_connection_t* c = conn_.xcb();
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_free_gc(c, gc_);
    xcb_destroy_window(c, win_);
    xcb_flush(c);
}

// Accepts any index, so callers can pass the -1 of item_at or of an unset current_ unchecked.
bool MenuPopup::selectable(int i) const {
    return i >= 0 && i < static_cast<int>(items_.size()) && !is_separator(items_[i]) &&
           !(items_[i].flags & (MF_GRAYED | MF_DISABLED));
}

int MenuPopup::item_at(int y) const {
    for (size_t i = 0; i < items_.size(); i++) {
        if (y >= tops_[i] && y < tops_[i + 1]) return static_cast<int>(i);
    }
    return -1;
}

void MenuPopup::step(int dir) {
    int n = static_cast<int>(items_.size());
    if (n == 0) return;
    int at = current_;
    for (int tries = 0; tries < n; tries++) {
        // The double modulo keeps the index in range when stepping back: from item 0 of 5 with dir
        // -1, (-1 % 5 + 5) % 5 is 4. After n tries the search is back at its start, so it ends
        // with current_ unchanged if nothing is selectable.
        at = ((at + dir) % n + n) % n;
        if (selectable(at)) {
            current_ = at;
            draw();
            return;
        }
    }
}

MenuPopup::Outcome MenuPopup::key(unsigned vk) {
    Outcome out;
    switch (vk) {
    case VK_UP:
        step(-1);
        break;
    case VK_DOWN:
        step(1);
        break;
    case VK_HOME:
        current_ = -1;
        step(1);
        break;
    case VK_END:
        current_ = 0;
        step(-1);
        break;
    case VK_RETURN:
    case VK_SPACE:
        out.done = true;
        if (selectable(current_)) out.chosen = items_[current_].id;
        break;
    case VK_ESCAPE:
    case VK_MENU:
    case VK_APPS:
        out.done = true;
        break;
    default:
        break;
    }
    return out;
}

MenuPopup::Outcome MenuPopup::button(bool down, int x, int y) {
    Outcome out;
    bool inside = x >= 0 && x < width_ && y >= 0 && y < tops_.back() + 2;
    if (down) {
        pressed_inside_ = inside;
        if (!inside) out.done = true;
        return out;
    }
    // A release chooses, as long as the press was not outside the menu.
    int at = inside ? item_at(y) : -1;
    // An item is chosen even when no press was seen here, so a press that opened the menu can be
    // dragged onto an item. A release outside closes the menu only after a press inside; letting
    // go of the opening click beside the menu leaves it open.
    if (selectable(at)) {
        out.done = true;
        out.chosen = items_[at].id;
    } else if (!inside && pressed_inside_) {
        out.done = true;
    }
    return out;
}

void MenuPopup::motion(int x, int y) {
    if (x < 0 || x >= width_) return;
    int at = item_at(y);
    if (selectable(at) && at != current_) {
        current_ = at;
        draw();
    }
}

void MenuPopup::expose() {
    draw();
}

void MenuPopup::draw() {
    xcb_connection_t* c = conn_.xcb();
    for (size_t i = 0; i < items_.size(); i++) {
        const auto& it = items_[i];
        int top = tops_[i];
        // Items from here on lie below the capped window height, and stopping keeps top within the
        // 16 bits of a rectangle's coordinate.
        if (top >= 32000) break;
        int h = tops_[i + 1] - top;
        bool lit = static_cast<int>(i) == current_;
        uint32_t back = conn_.pixel(lit ? highlight : face);
        xcb_change_gc(c, gc_, XCB_GC_FOREGROUND, &back);
        xcb_rectangle_t r = {2, static_cast<int16_t>(top), static_cast<uint16_t>(width_ - 4),
                             static_cast<uint16_t>(h)};
        xcb_poly_fill_rectangle(c, win_, gc_, 1, &r);
        if (is_separator(it)) {
            const uint32_t rule_pixel = conn_.pixel(rule);
            xcb_change_gc(c, gc_, XCB_GC_FOREGROUND, &rule_pixel);
            xcb_rectangle_t line = {6, static_cast<int16_t>(top + h / 2),
                                    static_cast<uint16_t>(width_ - 12), 1};
            xcb_poly_fill_rectangle(c, win_, gc_, 1, &line);
            continue;
        }
        uint32_t fg = lit ? highlight_ink : (selectable(static_cast<int>(i)) ? ink : grayed_ink);
        const uint32_t colours[] = {conn_.pixel(fg), back};
        xcb_change_gc(c, gc_, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, colours);
        font_.draw(win_, gc_, pad_x, top + pad_y + font_.ascent(), it.text);
    }
    xcb_flush(c);
}

} // namespace tw::x11
