/*
 * Tells the window manager about a window in two ways: by replacing properties on the window, and
 * by sending client messages to the root window for actions the manager must carry out itself.
 * Property writes are unchecked and replace the old value whole, so a second call overrides the
 * first. Nothing here flushes explicitly, so a request may sit in the output buffer until
 * something else sends it. Only the functions that look up an atom or read the supported list wait
 * for a reply.
 */
#include "backend/x11/window_hints.h"

#include <cstdlib>
#include <cstring>

namespace tw::x11 {

namespace {

// Looks for `atom` in the list the window manager publishes on the root window. Two round trips
// are made, and a failed reply counts as unsupported.
bool wm_supports(const Connection& c, xcb_atom_t atom) {
    xcb_connection_t* conn = c.xcb();
    xcb_intern_atom_reply_t* sup =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 1, 14, "_NET_SUPPORTED"), nullptr);
    if (!sup) return false;
    xcb_atom_t supported = sup->atom;
    std::free(sup);
    // The atom was asked for without creating it, so none means that no client has ever named such
    // a list on this server.
    if (supported == XCB_ATOM_NONE) return false;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        conn, xcb_get_property(conn, 0, c.screen()->root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    if (!r) return false;
    bool found = false;
    auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(r));
    // The length comes in bytes and an atom takes 4: 240 bytes hold 60 atoms. A missing property
    // has length 0 and so ends as not found.
    int n = xcb_get_property_value_length(r) / 4;
    for (int i = 0; i < n && !found; i++)
        found = atoms[i] == atom;
    std::free(r);
    return found;
}

} // namespace

void set_title(const Connection& c, xcb_window_t w, const std::string& whole_title) {
    // A title longer than any screen is cut, so that its request always fits
    // the protocol's smallest request limit.
    const std::string title = whole_title.substr(0, 4096);
    auto len = static_cast<uint32_t>(title.size());
    // WM_NAME in Latin-1 as the library's bytes stand; _NET_WM_NAME as UTF-8.
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        len, title.data());
    std::string utf8;
    // Latin-1 codes equal the first 256 Unicode code points, so two bytes suffice: 0xE9 becomes
    // 0xC3 0xA9. The unsigned type matters, as a negative char would pass the ASCII test. At worst
    // 4096 characters grow to 8192 bytes.
    for (unsigned char ch : title) {
        if (ch < 0x80) {
            utf8 += static_cast<char>(ch);
        } else {
            utf8 += static_cast<char>(0xC0 | (ch >> 6));
            utf8 += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, c.atoms().net_wm_name,
                        c.atoms().utf8_string, 8, static_cast<uint32_t>(utf8.size()), utf8.data());
}

void set_size_hints(const Connection& c, xcb_window_t w, int x, int y, int width, int height) {
    // WM_SIZE_HINTS: flags, x, y, width, height, min w/h, max w/h, increments,
    // aspects, base w/h, gravity.
    enum : uint32_t {
        us_position = 1,
        us_size = 2,
        p_position = 4,
        p_size = 8,
        p_min_size = 16,
        p_max_size = 32,
        p_win_gravity = 512
    };
    // Increments, aspects and base size stay zero, and their flags are left out so that the zeros
    // are not read as values.
    uint32_t hints[18] = {};
    hints[0] =
        us_position | us_size | p_position | p_size | p_min_size | p_max_size | p_win_gravity;
    hints[1] = static_cast<uint32_t>(x);
    hints[2] = static_cast<uint32_t>(y);
    // Equal minimum and maximum are what fix the size: for 640 x 480, 640 goes into slots 3, 5 and
    // 7, and 480 into 4, 6 and 8.
    hints[3] = hints[5] = hints[7] = static_cast<uint32_t>(width);
    hints[4] = hints[6] = hints[8] = static_cast<uint32_t>(height);
    hints[17] = XCB_GRAVITY_NORTH_WEST;
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
}

void set_undecorated(const Connection& c, xcb_window_t w) {
    // flags (decorations field valid), functions, decorations, input mode,
    // status.
    const uint32_t hints[5] = {2, 0, 0, 0, 0};
    // Flag 2 says that only the decorations field counts, and its 0 asks for none. The Motif hint
    // uses one atom as both property name and type.
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, c.atoms().motif_wm_hints,
                        c.atoms().motif_wm_hints, 32, 5, hints);
}

void set_delete_protocol(const Connection& c, xcb_window_t w) {
    // This makes WM_DELETE_WINDOW the whole protocol list. The close request then arrives as a
    // client message, which ThreadConnection::handle() turns into on_close_request().
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, c.atoms().wm_protocols, XCB_ATOM_ATOM,
                        32, 1, &c.atoms().wm_delete_window);
}

void set_window_type(const Connection& c, xcb_window_t w, xcb_atom_t type) {
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, c.atoms().net_wm_window_type,
                        XCB_ATOM_ATOM, 32, 1, &type);
}

void set_modal(const Connection& c, xcb_window_t w) {
    // Both states go in one write, since in replace mode a second write would drop the first.
    const xcb_atom_t states[] = {c.atoms().net_wm_state_modal, c.atoms().net_wm_state_above};
    xcb_change_property(c.xcb(), XCB_PROP_MODE_REPLACE, w, c.atoms().net_wm_state, XCB_ATOM_ATOM,
                        32, 2, states);
}

void request_iconic(const Connection& c, xcb_window_t w) {
    xcb_connection_t* conn = c.xcb();
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 0, 15, "WM_CHANGE_STATE"), nullptr);
    if (!r) return;
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = r->atom;
    ev.data.data32[0] = 3; // IconicState
    std::free(r);
    // The event goes to the root window, where the window manager listens with the substructure
    // masks; ev.window tells it which window is meant.
    xcb_send_event(conn, 0, c.screen()->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
}

bool request_wm_move(const Connection& c, xcb_window_t w, int x, int y) {
    // Asked before the pointer is released, so that a false return leaves the grab untouched and
    // nothing sent.
    if (!wm_supports(c, c.atoms().net_wm_moveresize)) return false;
    xcb_connection_t* conn = c.xcb();
    // The window manager takes the pointer over from our implicit grab.
    xcb_ungrab_pointer(conn, XCB_CURRENT_TIME);
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = c.atoms().net_wm_moveresize;
    // The root point tells the manager where the pointer was when the drag began, so it can keep
    // the window's offset from it.
    ev.data.data32[0] = static_cast<uint32_t>(x);
    ev.data.data32[1] = static_cast<uint32_t>(y);
    ev.data.data32[2] = 8; // _NET_WM_MOVERESIZE_MOVE
    ev.data.data32[3] = 1; // left button
    ev.data.data32[4] = 1; // normal application
    xcb_send_event(conn, 0, c.screen()->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    return true;
}

} // namespace tw::x11
