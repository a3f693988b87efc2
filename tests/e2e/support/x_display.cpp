/*
 * Gives the tests their own xcb connection to the X server, apart from the program under test.
 * Most queries send a request and block for its reply at once, and a missing reply becomes an
 * empty or zero result. Title lookups poll viewable_named until a deadline, and pixel reads end in
 * the picture overload that takes a rectangle. The connection and screen found by open serve the
 * other calls until the destructor disconnects.
 */
#include "x_display.h"

#include <png.h>
#include <xcb/shm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Owns a reply, which xcb allocates with malloc and leaves to the caller to free. A failed request
// gives null, which free accepts, so early returns need no cleanup. Do not copy one: both copies
// would free the same block.
template <class T> struct Reply {
    T* p;
    explicit Reply(T* r) : p(r) {}
    ~Reply() { std::free(p); }
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};

} // namespace

// Compares whole 32-bit values, so `rgb` must have a zero top byte, as the pixels from picture()
// do.
long Picture::count(uint32_t rgb) const {
    long n = 0;
    for (uint32_t p : pixels)
        n += p == rgb;
    return n;
}

bool Picture::save_png(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, so a failure in the png calls below ends in this
    // branch, which releases the structs and the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            uint32_t p = at(x, y);
            // The casts keep the low 8 bits: 0x112233 is written as the bytes 11, 22, 33.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered data, so a full disk may show up only here.
    return std::fclose(f) == 0;
}

std::unique_ptr<XDisplay> XDisplay::open() {
    if (!std::getenv("DISPLAY")) return nullptr;
    int n = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &n);
    if (xcb_connection_has_error(c)) {
        // xcb_connect returns an object even on failure, and that object has to be released too.
        xcb_disconnect(c);
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // `n` is the screen number from DISPLAY (":0.1" gives 1); the iterator starts at screen 0.
    for (int i = 0; i < n; i++)
        xcb_screen_next(&it);
    // The screen pointer lies in the connection's setup data, so it is valid only until the
    // disconnect.
    return std::unique_ptr<XDisplay>(new XDisplay(c, it.data));
}

XDisplay::~XDisplay() {
    xcb_disconnect(conn_);
}

// The 0 argument (only_if_exists) makes the server create an unknown atom, so NONE here means the
// request failed.
xcb_atom_t XDisplay::atom(const std::string& name) {
    Reply r(xcb_intern_atom_reply(
        conn_, xcb_intern_atom(conn_, 0, static_cast<uint16_t>(name.size()), name.c_str()),
        nullptr));
    return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Walks the tree level by level from the root, three levels deep, so a top-level match comes
// before a nested one.
std::vector<xcb_window_t> XDisplay::viewable_named(const std::string& name) {
    std::vector<xcb_window_t> found;
    std::vector<xcb_window_t> todo{screen_->root};
    // Top-level windows and, under a window manager, the frames' children.
    for (int depth = 0; depth < 3 && !todo.empty(); depth++) {
        std::vector<xcb_window_t> next;
        for (xcb_window_t parent : todo) {
            Reply tree(xcb_query_tree_reply(conn_, xcb_query_tree(conn_, parent), nullptr));
            // A window can vanish between being listed and being queried; it is then skipped.
            if (!tree) continue;
            xcb_window_t* kids = xcb_query_tree_children(tree.p);
            int n = xcb_query_tree_children_length(tree.p);
            for (int i = 0; i < n; i++) {
                // Queued before the checks below, so children are searched even when their parent
                // does not match.
                next.push_back(kids[i]);
                Reply attr(xcb_get_window_attributes_reply(
                    conn_, xcb_get_window_attributes(conn_, kids[i]), nullptr));
                if (!attr || attr->map_state != XCB_MAP_STATE_VIEWABLE) continue;
                // The length counts 4-byte units, so up to 1024 bytes of title are read.
                Reply prop(xcb_get_property_reply(
                    conn_,
                    xcb_get_property(conn_, 0, kids[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256),
                    nullptr));
                if (!prop) continue;
                std::string title(static_cast<const char*>(xcb_get_property_value(prop.p)),
                                  static_cast<size_t>(xcb_get_property_value_length(prop.p)));
                // A window without WM_NAME also yields an empty string; the type test keeps it
                // from matching an empty title.
                if (prop->type == XCB_ATOM_STRING && title == name) found.push_back(kids[i]);
            }
        }
        todo = std::move(next);
    }
    return found;
}

xcb_window_t XDisplay::wait_for_window(const std::string& name, int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        std::vector<xcb_window_t> w = viewable_named(name);
        if (!w.empty()) return w.front();
        // Tested after a look, so even a timeout of 0 searches once.
        if (Clock::now() >= end) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// An unmapped window counts as gone too, since viewable_named skips it.
bool XDisplay::wait_gone(const std::string& name, int timeout_ms) {
    Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        if (viewable_named(name).empty()) return true;
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Geometry XDisplay::geometry(xcb_window_t w) {
    Geometry g;
    Reply geo(xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, w), nullptr));
    if (!geo) return g;
    g.width = geo->width;
    g.height = geo->height;
    // The geometry reply gives a position relative to the parent, which may be a window manager's
    // frame, so the origin is translated to root coordinates.
    Reply t(xcb_translate_coordinates_reply(
        conn_, xcb_translate_coordinates(conn_, w, screen_->root, 0, 0), nullptr));
    if (t) {
        g.x = t->dst_x;
        g.y = t->dst_y;
    }
    return g;
}

// Reads from the root window so that covering windows are included. The server refuses a rectangle
// that leaves the screen, and the picture is then empty.
Picture XDisplay::on_screen(xcb_window_t w) {
    Geometry g = geometry(w);
    return picture(screen_->root, g.x, g.y, g.width, g.height);
}

Picture XDisplay::picture(xcb_window_t w) {
    Geometry g = geometry(w);
    return picture(w, 0, 0, g.width, g.height);
}

// The size is set only once the data is known to be long enough, so width 0 marks a failure.
Picture XDisplay::picture(xcb_window_t w, int x, int y, int width, int height) {
    Picture pic;
    Reply img(xcb_get_image_reply(conn_,
                                  xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, w,
                                                static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                static_cast<uint16_t>(width),
                                                static_cast<uint16_t>(height), ~0u),
                                  nullptr));
    if (!img) return pic;
    if (img->depth == 16) {
        // 5-6-5 pixels in rows padded to 32 bits, each channel widened back.
        const size_t stride = (static_cast<size_t>(width) * 2 + 3) & ~size_t{3};
        if (static_cast<size_t>(xcb_get_image_data_length(img.p)) < stride * height) return pic;
        const uint8_t* data = xcb_get_image_data(img.p);
        pic.width = width;
        pic.height = height;
        pic.pixels.resize(static_cast<size_t>(width) * height);
        for (int row = 0; row < height; row++) {
            for (int col = 0; col < width; col++) {
                uint16_t p = 0;
                std::memcpy(&p, data + stride * row + 2 * col, 2);
                // Repeating the top bits maps full to full: 31 becomes 248 | 7 = 255, and green 63
                // becomes 252 | 3 = 255.
                const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
                pic.pixels[static_cast<size_t>(row) * width + col] =
                    ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
            }
        }
        return pic;
    }
    if (xcb_get_image_data_length(img.p) < width * height * 4) return pic;
    pic.width = width;
    pic.height = height;
    pic.pixels.resize(static_cast<size_t>(width) * height);
    std::memcpy(pic.pixels.data(), xcb_get_image_data(img.p), pic.pixels.size() * 4);
    // The fourth byte carries no colour and may hold anything; clearing it lets pixels be compared
    // with 0xRRGGBB.
    for (uint32_t& p : pic.pixels)
        p &= 0xFFFFFF;
    return pic;
}

std::vector<uint32_t> XDisplay::property32(xcb_window_t w, const std::string& name) {
    std::vector<uint32_t> v;
    Reply prop(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, w, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr));
    // A property that does not exist has format 0 and also gives an empty list.
    if (!prop || prop->format != 32) return v;
    auto* data = static_cast<const uint32_t*>(xcb_get_property_value(prop.p));
    v.assign(data, data + xcb_get_property_value_length(prop.p) / 4);
    return v;
}

xcb_window_t XDisplay::cover(int x, int y, int width, int height, uint32_t rgb) {
    xcb_window_t w = xcb_generate_id(conn_);
    // Values must follow the order of the mask bits: background first, then override-redirect,
    // which keeps a window manager from framing or moving the window.
    const uint32_t values[] = {rgb, 1};
    xcb_create_window(conn_, XCB_COPY_FROM_PARENT, w, screen_->root, static_cast<int16_t>(x),
                      static_cast<int16_t>(y), static_cast<uint16_t>(width),
                      static_cast<uint16_t>(height), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(conn_, w);
    // The reply is unused: waiting for it ensures that the server has handled the create and map
    // requests before returning.
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    return w;
}

// Returns once the server has removed the window; the repaint of what lay below is not waited for.
void XDisplay::destroy(xcb_window_t w) {
    xcb_destroy_window(conn_, w);
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
}

void XDisplay::send_delete_window(xcb_window_t w) {
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the event goes to the client that created the window.
    xcb_send_event(conn_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(conn_);
}

bool XDisplay::has_shm() {
    // This reply belongs to xcb's cache and must not be freed, hence no Reply.
    const xcb_query_extension_reply_t* e = xcb_get_extension_data(conn_, &xcb_shm_id);
    return e && e->present;
}

bool xdotool(const std::string& args) {
    // The arguments pass through the shell, so callers quote them. An xdotool that hangs is
    // stopped after 10 seconds and counts as failed.
    std::string cmd = "timeout 10 xdotool " + args + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

} // namespace e2e
