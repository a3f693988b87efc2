// Window-manager properties of a window: title, size and position hints,
// decoration, protocols.
#pragma once

#include "backend/x11/connection.h"

#include <string>

namespace tw::x11 {

void set_title(const Connection& c, xcb_window_t w, const std::string& title);
// Fixed size at a position the program asked for (USPosition, PPosition).
void set_size_hints(const Connection& c, xcb_window_t w, int x, int y, int width, int height);
// Asks the window manager for no decoration at all.
void set_undecorated(const Connection& c, xcb_window_t w);
// The close box sends WM_DELETE_WINDOW instead of killing the client.
void set_delete_protocol(const Connection& c, xcb_window_t w);
void set_window_type(const Connection& c, xcb_window_t w, xcb_atom_t type);
// A modal box kept above the program's windows (set before mapping).
void set_modal(const Connection& c, xcb_window_t w);
// Asks the window manager to iconify the window.
void request_iconic(const Connection& c, xcb_window_t w);
// Asks the window manager to move the window with the pointer held at the
// root point (x, y); false when no window manager offers it.
bool request_wm_move(const Connection& c, xcb_window_t w, int x, int y);

} // namespace tw::x11
