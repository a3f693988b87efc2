/*
 * Implements a top-level window on XCB: it creates the window, sends its pixels through a
 * ScreenImage, and turns X events into input calls for the window service. Unless the window
 * manager decorates it, the window draws its own frame, so X coordinates are shifted by the frame
 * width on their way in and out. Pixels come from the image's own memory or from a caller's page
 * shown in place; source_m_ guards that choice and the list of pages. An open menu popup takes key
 * and pointer input first, then a move in progress, then the window service.
 */
#include "backend/x11/x11_window.h"

#include "backend/x11/present_log.h"
#include "backend/x11/thread_connection.h"
#include "backend/x11/window_hints.h"

#include <tw/user_codes.h>

#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>

namespace tw::x11 {

namespace {

constexpr uint32_t frame_face = 0xC0C0C0;
constexpr uint32_t frame_light = 0xFFFFFF;
constexpr uint32_t frame_dark = 0x808080;
// Coordinates and sizes travel as 16-bit values in the protocol.
constexpr int max_extent = 32767;

// X numbers the middle button 2 and the right one 3. The state of an X button event is the one
// just before it, which on_button() corrects.
WPARAM mouse_keys(uint16_t state) {
    WPARAM k = 0;
    if (state & XCB_KEY_BUT_MASK_BUTTON_1) k |= MK_LBUTTON;
    if (state & XCB_KEY_BUT_MASK_BUTTON_2) k |= MK_MBUTTON;
    if (state & XCB_KEY_BUT_MASK_BUTTON_3) k |= MK_RBUTTON;
    if (state & XCB_KEY_BUT_MASK_SHIFT) k |= MK_SHIFT;
    if (state & XCB_KEY_BUT_MASK_CONTROL) k |= MK_CONTROL;
    return k;
}

// A plain cast would wrap, turning 40000 into -25536 and putting the window on the wrong side;
// clamped, it becomes 32767.
int16_t coord(int v) {
    return static_cast<int16_t>(std::clamp(v, -max_extent, max_extent));
}

} // namespace

std::unique_ptr<X11Window> X11Window::create(Connection& conn, const CoreFont& font,
                                             const backend::WindowDesc& desc,
                                             ThreadConnection* owner) {
    // Only an undecorated window has a frame of its own inside the X window. Its width comes off
    // the limit on both sides: with a frame of 3, the client may be at most 32767 - 6 = 32761
    // wide, so the outer size still fits the protocol.
    int fx = desc.decorated ? 0 : std::max(desc.frame_x, 0);
    int fy = desc.decorated ? 0 : std::max(desc.frame_y, 0);
    if (desc.client_width < 0 || desc.client_height < 0 || fx > 64 || fy > 64 ||
        desc.client_width > max_extent - 2 * fx || desc.client_height > max_extent - 2 * fy)
        return nullptr;
    std::unique_ptr<X11Window> w(new X11Window(conn, font, desc, owner));
    // Dropping w here runs the destructor before the owner has listed the window; forget() then
    // finds nothing to remove.
    if (!w->image_->pixels()) return nullptr;
    return w;
}

X11Window::X11Window(Connection& conn, const CoreFont& font, const backend::WindowDesc& desc,
                     ThreadConnection* owner)
    : conn_(conn), font_(font), owner_(owner), desc_(desc) {
    if (!desc_.decorated) {
        frame_x_ = std::max(desc_.frame_x, 0);
        frame_y_ = std::max(desc_.frame_y, 0);
    }
    // What the window service believes until the first configure report.
    outer_x_ = desc_.x;
    outer_y_ = desc_.y;
    image_ = std::make_unique<ScreenImage>(conn_, desc_.client_width, desc_.client_height);

    // An X window has at least one pixel; a 0 x 0 client area shows nothing.
    int w = std::max(1, desc_.client_width + 2 * frame_x_);
    int h = std::max(1, desc_.client_height + 2 * frame_y_);
    xcb_connection_t* c = conn_.xcb();
    win_ = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_KEY_PRESS |
                            XCB_EVENT_MASK_KEY_RELEASE | XCB_EVENT_MASK_BUTTON_PRESS |
                            XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION |
                            XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // Without a frame of our own the client area is painted over completely,
    // so the server need not clear it first.
    const uint32_t values[] = {
        desc_.decorated ? uint32_t{XCB_BACK_PIXMAP_NONE} : conn_.pixel(frame_face), events};
    // The values must follow the order of their mask bits: either background bit is lower than the
    // event mask bit, so the background comes first.
    xcb_create_window(
        c, XCB_COPY_FROM_PARENT, win_, conn_.screen()->root, coord(desc_.x), coord(desc_.y),
        static_cast<uint16_t>(w), static_cast<uint16_t>(h), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
        XCB_COPY_FROM_PARENT,
        (desc_.decorated ? XCB_CW_BACK_PIXMAP : XCB_CW_BACK_PIXEL) | XCB_CW_EVENT_MASK, values);
    // Window managers read these properties when the window is mapped, so they are set here,
    // before show() can map it.
    x11::set_title(conn_, win_, desc_.title);
    set_size_hints(conn_, win_, desc_.x, desc_.y, w, h);
    set_delete_protocol(conn_, win_);
    if (!desc_.decorated) set_undecorated(conn_, win_);
    gc_ = xcb_generate_id(c);
    // Graphics exposures are off, so copies made with this context bring no extra events.
    const uint32_t gc_values[] = {0};
    xcb_create_gc(c, gc_, win_, XCB_GC_GRAPHICS_EXPOSURES, gc_values);
    xcb_flush(c);
}

X11Window::~X11Window() {
    // Leaving the owner's list comes first, so that no event is routed to a window being taken
    // apart.
    if (owner_) owner_->forget(this);
    popup_.reset();
    xcb_connection_t* c = conn_.xcb();
    xcb_free_gc(c, gc_);
    xcb_destroy_window(c, win_);
    {
        std::lock_guard lock(source_m_);
        // Settling sets the id of a refused page to 0, and the loop below then skips it; detaching
        // an unknown id would be an X error.
        settle_pages();
    }
    for (const SharedSegment& p : pages_)
        if (p.id != 0) xcb_shm_detach(c, p.id);
    image_.reset();
    xcb_flush(c);
}

raster::Surface X11Window::own_surface() {
    // The image's rows lie without gaps, so the stride equals the width.
    raster::Surface s;
    s.pixels = image_->pixels();
    s.width = image_->width();
    s.height = image_->height();
    s.stride = image_->width();
    return s;
}

raster::Surface X11Window::surface() {
    std::lock_guard lock(source_m_);
    return in_place_.pixels ? in_place_ : own_surface();
}

bool X11Window::show_in_place(const raster::Surface& pixels) {
    if (!pixels.pixels || pixels.width != image_->width() || pixels.height != image_->height() ||
        pixels.stride < pixels.width)
        return false;
    std::lock_guard lock(source_m_);
    // A page's id is certain only after the server has answered; a refused page must not be
    // offered to the image as a segment.
    settle_pages();
    uint32_t segment = 0;
    // Entries stay listed after their memory is released, and a later page may be mapped at the
    // same address. The loop runs to the end, so the newest entry with that address wins. Pixels
    // that do not start at a page leave the id at 0.
    for (const SharedSegment& p : pages_) {
        if (p.addr == reinterpret_cast<const uint8_t*>(pixels.pixels)) segment = p.id;
    }
    if (!image_->read_from(pixels.pixels, static_cast<size_t>(pixels.stride), segment))
        return false;
    // Set only once the image has accepted the pixels, so surface() and put() agree on the source.
    in_place_ = pixels;
    return true;
}

backend::Window::PagePixels X11Window::page_pixels(int width, int height) {
    // Sharing pays only where the image is itself a segment in the server's pixel layout. In other
    // cases an empty result tells the caller to use memory of its own. A 640 x 480 page takes 640
    // * 480 * 4 = 1228800 bytes, counted in size_t because the largest sizes overflow an int.
    if (!image_->uses_shm() || !conn_.format().native() || width != image_->width() ||
        height != image_->height() || width <= 0 || height <= 0)
        return {};
    // The server's answer waits for the window's first use of its pages, so
    // that a window's pages cost one round trip together.
    const SharedSegment seg =
        segment_attach_later(conn_, static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    if (!seg.addr) return {};
    {
        std::lock_guard lock(source_m_);
        // The window keeps the id for detaching the server's side, while the deleter below unmaps
        // only this process's side.
        pages_.push_back(seg);
        pages_unsettled_ = true;
    }
    // The server's side goes with the window; this side with the page.
    return PagePixels{reinterpret_cast<uint32_t*>(seg.addr),
                      [](uint32_t* p) { segment_release(reinterpret_cast<uint8_t*>(p)); }};
}

void X11Window::show_own() {
    std::lock_guard lock(source_m_);
    if (!in_place_.pixels) return;
    // The picture is carried over before the source changes, so the next present shows the same
    // content. The sizes match because show_in_place() checked them.
    raster::copy_rect(own_surface(), 0, 0, in_place_, 0, 0, in_place_.width, in_place_.height);
    image_->read_from(nullptr, 0, 0);
    in_place_ = raster::Surface{};
}

// The caller must hold source_m_. The first answer costs the round trip and the others have
// arrived by then; pages settled earlier are skipped by segment_settle().
void X11Window::settle_pages() {
    if (!pages_unsettled_) return;
    for (SharedSegment& p : pages_)
        segment_settle(conn_, p);
    pages_unsettled_ = false;
}

void X11Window::show(bool visible) {
    {
        std::lock_guard lock(source_m_);
        settle_pages();
    }
    if (visible)
        xcb_map_window(conn_.xcb(), win_);
    else
        xcb_unmap_window(conn_.xcb(), win_);
    xcb_flush(conn_.xcb());
}

void X11Window::present(const raster::IRect& r) {
    // put() clips to the image; the offset places the client inside our frame.
    PresentRecord rec;
    // The clock starts before the lock is taken, so time spent waiting for it counts as part of
    // the present.
    rec.begin_ns = present_clock_ns();
    {
        // Held until the server has read the pixels, so the source cannot be switched halfway
        // through.
        std::lock_guard lock(source_m_);
        image_->put(win_, gc_, r.left, r.top, r.right, r.bottom, frame_x_, frame_y_);
    }
    rec.end_ns = present_clock_ns();
    // Counts the rectangle as asked, before clipping. Widening the first factor makes the product
    // 64-bit.
    rec.pixels = int64_t{r.right - r.left} * (r.bottom - r.top);
    present_log_add(rec);
}

void X11Window::move(int x, int y) {
    // With north-west gravity the window manager places its frame there.
    const uint32_t values[] = {static_cast<uint32_t>(coord(x)), static_cast<uint32_t>(coord(y))};
    xcb_configure_window(conn_.xcb(), win_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    // Recorded at once, so that on_configure() reports nothing when the window lands where it was
    // asked to go.
    outer_x_ = x;
    outer_y_ = y;
    xcb_flush(conn_.xcb());
}

void X11Window::set_title(const std::string& title) {
    desc_.title = title;
    x11::set_title(conn_, win_, title);
    xcb_flush(conn_.xcb());
}

void X11Window::minimize() {
    request_iconic(conn_, win_);
    xcb_flush(conn_.xcb());
}

void X11Window::restore() {
    // Mapping an iconified window again is the standard way to bring it back.
    show(true);
}

// Takes the pointer's position from the server, not from the arguments. A window manager that
// supports it carries out the move; otherwise on_motion() does, from the anchor and origin stored
// here, until on_button() sees button 1 released.
void X11Window::begin_move(int, int) {
    // Only while the button that started it is still held.
    xcb_query_pointer_reply_t* p =
        xcb_query_pointer_reply(conn_.xcb(), xcb_query_pointer(conn_.xcb(), win_), nullptr);
    if (!p) return;
    bool held = (p->mask & XCB_KEY_BUT_MASK_BUTTON_1) != 0;
    int root_x = p->root_x, root_y = p->root_y;
    std::free(p);
    if (!held) return;
    if (request_wm_move(conn_, win_, root_x, root_y)) {
        xcb_flush(conn_.xcb());
        return;
    }
    moving_ = true;
    move_anchor_x_ = root_x;
    move_anchor_y_ = root_y;
    move_origin_x_ = outer_x_;
    move_origin_y_ = outer_y_;
}

void X11Window::popup_system_menu(const std::vector<backend::MenuItem>& items) {
    // One menu at a time; a second request leaves the open one alone.
    if (popup_ || items.empty()) return;
    // The menu opens at the client area's top-left corner.
    int x = 0, y = 0;
    if (xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
            conn_.xcb(),
            xcb_translate_coordinates(conn_.xcb(), win_, conn_.screen()->root, coord(frame_x_),
                                      coord(frame_y_)),
            nullptr)) {
        x = t->dst_x;
        y = t->dst_y;
        std::free(t);
    }
    popup_ = std::make_unique<MenuPopup>(conn_, font_, items, x, y);
}

void X11Window::close_popup(const MenuPopup::Outcome& out) {
    if (!out.done) return;
    // The popup goes before the command is passed on, so a command that leads to new input or
    // another menu does not meet the old one.
    popup_.reset();
    if (out.chosen) backend::input_syscommand(desc_.hwnd, *out.chosen);
}

void X11Window::on_expose(const xcb_expose_event_t& e) {
    if (e.window == popup_id()) {
        // The count tells how many exposures follow; the popup is painted once, at the last.
        if (e.count == 0) popup_->expose();
        return;
    }
    if (frame_x_ || frame_y_) draw_frame();
    RECT r;
    // The far edges are computed from the unclipped near ones, so clipping must come after. With a
    // frame of 3, an exposure at x 0 of width 10 becomes -3 to 7, then 0 to 7; clipping first
    // would give 0 to 10. One that covers only the frame ends up empty and is not reported.
    r.left = e.x - frame_x_;
    r.top = e.y - frame_y_;
    r.right = r.left + e.width;
    r.bottom = r.top + e.height;
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, desc_.client_width);
    r.bottom = std::min<LONG>(r.bottom, desc_.client_height);
    if (r.left < r.right && r.top < r.bottom) backend::input_expose(desc_.hwnd, r);
}

void X11Window::draw_frame() {
    xcb_connection_t* c = conn_.xcb();
    int w = desc_.client_width + 2 * frame_x_;
    int h = desc_.client_height + 2 * frame_y_;
    auto fill = [&](uint32_t colour, int x, int y, int fw, int fh) {
        // A side without a frame has no strip, and a negative size would wrap to a huge one in 16
        // bits.
        if (fw <= 0 || fh <= 0) return;
        const uint32_t pixel = conn_.pixel(colour);
        xcb_change_gc(c, gc_, XCB_GC_FOREGROUND, &pixel);
        xcb_rectangle_t r = {coord(x), coord(y), static_cast<uint16_t>(fw),
                             static_cast<uint16_t>(fh)};
        xcb_poly_fill_rectangle(c, win_, gc_, 1, &r);
    };
    // A raised dialog frame: light top and left, dark bottom and right.
    fill(frame_face, 0, 0, w, frame_y_);
    fill(frame_face, 0, h - frame_y_, w, frame_y_);
    fill(frame_face, 0, 0, frame_x_, h);
    fill(frame_face, w - frame_x_, 0, frame_x_, h);
    fill(frame_light, 0, 0, w, 1);
    fill(frame_light, 0, 0, 1, h);
    fill(frame_dark, 0, h - 1, w, 1);
    fill(frame_dark, w - 1, 0, 1, h);
}

void X11Window::on_key(const KeyMeaning& k, xcb_keycode_t code, uint16_t state, bool down,
                       bool repeat) {
    // While the menu is open it takes the presses, and releases are dropped, so the window service
    // sees neither.
    if (popup_) {
        if (down) close_popup(popup_->key(k.vk));
        return;
    }
    if (k.vk == 0) return;
    // The state is the one before the event, so Alt's own press does not show in it and is
    // recognised by its key code. Ctrl with Alt is not a system key, which leaves AltGr-style
    // combinations as ordinary keys.
    bool alt = (state & XCB_MOD_MASK_1) != 0 || k.vk == VK_MENU;
    bool ctrl = (state & XCB_MOD_MASK_CONTROL) != 0;
    bool sys = alt && !ctrl;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // X keycodes start 8 above the keyboard's scan codes. Code 38 gives scan 30, so a first press
    // has lp 0x001E0001 and its release 0xC01E0001: bit 30 says the key was down before, bit 31
    // that it is going up.
    unsigned scan = code >= 8 ? static_cast<unsigned>(code - 8) & 0xFF : 0;
    LPARAM lp = 1 | static_cast<LPARAM>(scan) << 16;
    if (alt && k.vk != VK_MENU) lp |= LPARAM(1) << 29;
    if (!down)
        lp |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    else if (repeat)
        lp |= LPARAM(1) << 30;
    // Only a press carries a character; a release passes -1.
    backend::input_key(desc_.hwnd, message, k.vk, lp, down ? k.ch : -1);
}

void X11Window::on_button(xcb_button_t button, bool down, int x, int y, uint16_t state) {
    if (popup_) {
        popup_event_button(down, x, y);
        return;
    }
    if (moving_) {
        // Other buttons are swallowed during a move. The final position is reported once here,
        // because on_configure() stays silent while moving_ is set.
        if (!down && button == 1) {
            moving_ = false;
            backend::input_moved(desc_.hwnd, outer_x_, outer_y_);
        }
        return;
    }
    int cx = x - frame_x_, cy = y - frame_y_;
    WPARAM keys = mouse_keys(state);
    // X sends wheel steps as buttons 4 (up) and 5 (down), with a press and a release for each
    // step; counting only the press avoids doubling them.
    if (button == 4 || button == 5) {
        if (down)
            backend::input_mouse_wheel(desc_.hwnd, button == 4 ? WHEEL_DELTA : -WHEEL_DELTA, cx, cy,
                                       keys);
        return;
    }
    backend::Button b;
    WPARAM bit;
    switch (button) {
    case 1:
        b = backend::Button::Left;
        bit = MK_LBUTTON;
        break;
    case 2:
        b = backend::Button::Middle;
        bit = MK_MBUTTON;
        break;
    case 3:
        b = backend::Button::Right;
        bit = MK_RBUTTON;
        break;
    default:
        return;
    }
    // Brings the mask to the state after the event: a lone left press arrives without its bit and
    // gains it, and its release arrives with the bit and loses it.
    keys = down ? (keys | bit) : (keys & ~bit);
    backend::input_mouse_button(desc_.hwnd, b, down, cx, cy, keys);
}

void X11Window::popup_event_button(bool down, int x, int y) {
    // Pointer events are grabbed by the popup and come in its coordinates.
    close_popup(popup_->button(down, x, y));
}

void X11Window::on_motion(int x, int y, int root_x, int root_y, uint16_t state) {
    if (popup_) {
        popup_->motion(x, y);
        return;
    }
    if (moving_) {
        // Root coordinates are used because window ones shift as the window moves. From origin
        // (100, 50) and anchor (500, 300), a pointer at (520, 310) moves the window to (120, 60).
        // Starting from the fixed origin keeps errors from adding up.
        move(move_origin_x_ + root_x - move_anchor_x_, move_origin_y_ + root_y - move_anchor_y_);
        return;
    }
    backend::input_mouse_move(desc_.hwnd, x - frame_x_, y - frame_y_, mouse_keys(state));
}

void X11Window::on_configure() {
    if (moving_) return;
    // The position is asked from the server, since one in a configure event may be relative to a
    // window manager's frame instead of the root.
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        conn_.xcb(), xcb_translate_coordinates(conn_.xcb(), win_, conn_.screen()->root, 0, 0),
        nullptr);
    if (!t) return;
    int x = t->dst_x, y = t->dst_y;
    std::free(t);
    // The window service counts its own frame and caption around the client
    // area of a titled window, whatever the window manager draws.
    if (desc_.decorated) {
        // With a frame of 3 and a caption of 19, a client area at (103, 122) is reported as a
        // window at (100, 100).
        x -= desc_.frame_x;
        y -= desc_.frame_y + desc_.caption;
    }
    // Map and configure events often repeat a known position; only a change is reported.
    if (x != outer_x_ || y != outer_y_) {
        outer_x_ = x;
        outer_y_ = y;
        backend::input_moved(desc_.hwnd, x, y);
    }
}

void X11Window::on_close_request() {
    // Only passes the request on; the X window stays until this object is destroyed.
    backend::input_close(desc_.hwnd);
}

} // namespace tw::x11
