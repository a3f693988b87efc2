/*
 * Opens a connection to the X server, picks the screen the display name asks for and checks that
 * its pixel layout can be used. Only then does open() build a Connection, whose constructor looks
 * up the atoms, the shared-memory extension and the request size limit. From that point the object
 * owns the XCB connection and closes it when destroyed.
 */
#include "backend/x11/connection.h"

#include "backend/x11/timed_connect.h"

#include <xcb/shm.h>

#include <cstdlib>
#include <cstring>

namespace tw::x11 {

std::unique_ptr<Connection> Connection::open(std::string& why) {
    Connected c = connect_within();
    if (!c.conn) {
        why = c.why;
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(c.conn);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    // The iterator has no index access, so it is stepped c.screen times; `rem` reaching 0 means
    // the server has fewer screens.
    for (int i = 0; i < c.screen && it.rem; i++)
        xcb_screen_next(&it);
    PixelFormat format;
    std::string visual_why;
    if (!it.rem) {
        visual_why = "it has no screen " + std::to_string(c.screen);
    } else if (!format.describe(setup, it.data, visual_why)) {
        // visual_why says why
    } else {
        return std::unique_ptr<Connection>(new Connection(c.conn, it.data, format));
    }
    why = "the X display \"" + display_name() + "\" cannot be used: " + visual_why;
    // No Connection has taken over the handle on this path, so it is closed here.
    xcb_disconnect(c.conn);
    return nullptr;
}

Connection::Connection(xcb_connection_t* conn, xcb_screen_t* screen, const PixelFormat& format)
    : conn_(conn), screen_(screen), format_(format), display_(display_name()) {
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
        {"_NET_WM_STATE", &atoms_.net_wm_state},
        {"_NET_WM_STATE_MODAL", &atoms_.net_wm_state_modal},
        {"_NET_WM_STATE_ABOVE", &atoms_.net_wm_state_above},
    };
    constexpr size_t count = sizeof(names) / sizeof(names[0]);
    // All requests go out before the first reply is read, so the atoms cost about one round trip
    // instead of one each.
    xcb_intern_atom_cookie_t cookies[count];
    for (size_t i = 0; i < count; i++) {
        cookies[i] = xcb_intern_atom(conn_, 0, static_cast<uint16_t>(std::strlen(names[i].text)),
                                     names[i].text);
    }
    for (size_t i = 0; i < count; i++) {
        // An atom whose reply fails keeps its initial 0.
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
    // XCB counts in units of 4 bytes: 65535 units make 262140 bytes.
    max_request_bytes_ = xcb_get_maximum_request_length(conn_) * 4;
}

Connection::~Connection() {
    xcb_disconnect(conn_);
}

void Connection::sync() {
    // The server handles a connection's requests in order, so the reply to this cheap query proves
    // that the earlier ones are done.
    std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
}

} // namespace tw::x11
