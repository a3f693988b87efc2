#include "backend/x11/connection.h"

#include <xcb/shm.h>

#include <cstdlib>
#include <cstring>

namespace tw::x11 {

namespace {

bool usable_visual(xcb_screen_t* screen) {
    if (screen->root_depth != 24) return false;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d)) {
        if (d.data->depth != 24) continue;
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000 &&
                   v.data->green_mask == 0x00FF00 && v.data->blue_mask == 0x0000FF;
        }
    }
    return false;
}

bool zpixmap_is_32bpp(xcb_connection_t* conn) {
    const xcb_setup_t* setup = xcb_get_setup(conn);
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
        if (f.data->depth == 24) return f.data->bits_per_pixel == 32;
    }
    return false;
}

} // namespace

std::unique_ptr<Connection> Connection::open() {
    if (!std::getenv("DISPLAY")) return nullptr;
    int screen_no = 0;
    xcb_connection_t* conn = xcb_connect(nullptr, &screen_no);
    if (!conn || xcb_connection_has_error(conn)) {
        if (conn) xcb_disconnect(conn);
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(conn);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) {
        xcb_disconnect(conn);
        return nullptr;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screen_no && it.rem; i++)
        xcb_screen_next(&it);
    if (!it.rem || !usable_visual(it.data) || !zpixmap_is_32bpp(conn)) {
        xcb_disconnect(conn);
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(conn, it.data));
}

Connection::Connection(xcb_connection_t* conn, xcb_screen_t* screen)
    : conn_(conn), screen_(screen) {
    struct Name {
        const char* text;
        xcb_atom_t* slot;
    };
    const Name names[] = {
        {"WM_PROTOCOLS", &atoms_.wm_protocols},
        {"WM_DELETE_WINDOW", &atoms_.wm_delete_window},
        {"_MOTIF_WM_HINTS", &atoms_.motif_wm_hints},
        {"_NET_WM_NAME", &atoms_.net_wm_name},
        {"_NET_WM_MOVERESIZE", &atoms_.net_wm_moveresize},
        {"_NET_WM_WINDOW_TYPE", &atoms_.net_wm_window_type},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms_.net_wm_window_type_dialog},
        {"_NET_WM_WINDOW_TYPE_POPUP_MENU", &atoms_.net_wm_window_type_popup_menu},
        {"UTF8_STRING", &atoms_.utf8_string},
    };
    constexpr size_t count = sizeof(names) / sizeof(names[0]);
    xcb_intern_atom_cookie_t cookies[count];
    for (size_t i = 0; i < count; i++) {
        cookies[i] = xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(names[i].text)),
                                     names[i].text);
    }
    for (size_t i = 0; i < count; i++) {
        if (xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(conn_, cookies[i], nullptr)) {
            *names[i].slot = r->atom;
            std::free(r);
        }
    }

    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(conn_, &xcb_shm_id);
    if (shm && shm->present) {
        xcb_shm_query_version_reply_t* v =
            xcb_shm_query_version_reply(conn_, xcb_shm_query_version(conn_), nullptr);
        has_shm_ = v != nullptr;
        std::free(v);
    }
    max_request_bytes_ = xcb_get_maximum_request_length(conn_) * 4;
}

Connection::~Connection() {
    xcb_disconnect(conn_);
}

void Connection::sync() {
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
}

} // namespace tw::x11
