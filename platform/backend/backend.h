// The display backend behind the window service.
//
// One Backend per process, chosen when the first window is made: X11 when a
// display can be opened, otherwise the headless screen. Every thread that
// makes windows gets its own Connection (for X11: its own server
// connection); the thread's message wait goes through the connection's
// wait(), which ends on the thread's wakeup or when events arrive, and calls
// pump() after it (and once before every wait, for events already
// buffered).
//
// Threading: a Connection and its Windows are used only on the thread that
// created them, except Window::surface() pixels, which the test controls copy
// while the window thread is idle, and show_in_place / show_own, which any
// thread may call (the window service serialises them). Backend's own functions may be called from
// any thread.
//
// Input goes the other way: pump() calls the input_* functions below (on the
// window thread), which post the window messages; double clicks, the system
// menu keys and close requests are made into messages by the window service,
// so every backend and injected test input behave alike.
#pragma once

#include "tw/types.h"
#include "raster/raster.h"
#include "os/wakeup.h"

#include <memory>
#include <string>
#include <vector>

namespace tw::backend {

// One item of a menu model (system menus).
struct MenuItem {
    UINT flags = 0; // MF_STRING, MF_SEPARATOR, MF_GRAYED ...
    UINT_PTR id = 0;
    std::string text;
};

struct WindowDesc {
    HWND hwnd = nullptr;
    std::string title;
    int x = 0, y = 0;     // screen position of the outer top-left corner
    int client_width = 0; // client size (>= 0; 0 is allowed)
    int client_height = 0;
    int frame_x = 0, frame_y = 0; // frame widths the window service assumed
    int caption = 0;              // caption height the window service assumed
    bool decorated = true;        // false: no title bar, no decoration
};

class Window {
  public:
    virtual ~Window() = default;
    // The window's screen pixels: client size, 0x00RRGGBB, stable address
    // for the window's lifetime.
    virtual raster::Surface surface() = 0;
    // Screens that are plain memory may show other pixels of the client's
    // size in place: surface() answers `pixels` from then on, until
    // show_own(), which copies them into the screen's own memory first.
    // False (nothing changes) when the screen must keep its own pixels.
    virtual bool show_in_place(const raster::Surface& pixels) {
        (void)pixels;
        return false;
    }
    virtual void show_own() {}
    // Memory for a page that the screen can show in place without a copy:
    // zero-filled 0x00RRGGBB pixels of `width` x `height`, rows packed. Null
    // where plain memory serves as well. `release` frees it, on any thread,
    // also after the window is gone.
    struct PagePixels {
        uint32_t* pixels = nullptr;
        void (*release)(uint32_t* pixels) = nullptr;
    };
    virtual PagePixels page_pixels(int width, int height) {
        (void)width;
        (void)height;
        return {};
    }
    virtual void show(bool visible) = 0;
    // Makes `r` (client coordinates, half-open, already clipped to the
    // client area) of surface() visible on the display.
    virtual void present(const raster::IRect& r) = 0;
    // Outer top-left corner on the screen.
    virtual void move(int x, int y) = 0;
    virtual void set_title(const std::string& title) = 0;
    virtual void minimize() = 0;
    virtual void restore() = 0;
    // Starts a user move (drag of the caption or of a frame without title)
    // from the given screen point; backends without a pointer ignore it.
    virtual void begin_move(int screen_x, int screen_y) = 0;
    // Opens the window's system menu as a popup; the choice comes back as
    // input_syscommand(hwnd, id). `items` is the menu model at opening time.
    virtual void popup_system_menu(const std::vector<MenuItem>& items) = 0;
};

class Connection {
  public:
    virtual ~Connection() = default;
    virtual std::unique_ptr<Window> create_window(const WindowDesc& desc) = 0;
    // Blocks until `wakeup` is woken, events are waiting (when `events`), or
    // `timeout_ms` passes (-1: no limit). On the connection's thread. The
    // wakeup belongs to the thread's queue and outlives the connection, so
    // other threads wake it without reaching the backend; a backend waits on
    // it together with its own events through the form's header
    // (os/posix_wakeup.h: wait_with_fd).
    virtual void wait(os::Wakeup& wakeup, int timeout_ms, bool events) = 0;
    // Handles every event already received or readable without blocking,
    // turning it into input_* calls; flushes pending output.
    virtual void pump() = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    virtual SIZE screen_size() const = 0;
    // A connection for the calling thread; null with the reason in `why`
    // when the display refuses it.
    virtual std::unique_ptr<Connection> connect(std::string& why) = 0;
    // A modal box on the calling thread; returns the button id (IDOK, ...).
    // The window service has already written caption and text on stderr
    // and handled answers given by the test controls.
    virtual int message_box(HWND owner, const char* text, const char* caption, UINT type) = 0;
};

// The X11 backend when a display can be opened, else null with the reason
// in `why` (empty when no display is named at all). Defined in
// platform/backend/x11/, built with TW_WITH_X11.
std::unique_ptr<Backend> x11_try_open(std::string& why);

// The canvases of the web page the program runs in, else null with the
// reason in `why` (empty when there is no page, as under node). Defined in
// platform/backend/web/, built for emscripten.
std::unique_ptr<Backend> web_try_open(std::string& why);

// The headless backend (platform/backend/headless/).
std::unique_ptr<Backend> headless_create();

// ---- Input from a backend (call on the window's thread, from pump()) ----
// The window service registers where input goes (set_input_sink) before it
// opens a backend; these functions pass it on.

// Key message WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN or WM_SYSKEYUP with its
// virtual-key code, the key's lParam bits (repeat count, scan code,
// extended, Alt, previous state, transition) and the Windows-1252
// character the key produces (-1: none), which TranslateMessage turns into
// WM_CHAR / WM_SYSCHAR.
void input_key(HWND hwnd, UINT message, UINT vk, LPARAM lparam, int ch);

enum class Button { Left, Right, Middle };
// Mouse in client coordinates; `keys` are the MK_ flags after the event.
void input_mouse_move(HWND hwnd, int x, int y, WPARAM keys);
void input_mouse_button(HWND hwnd, Button b, bool down, int x, int y, WPARAM keys);
// Wheel: `delta` in WHEEL_DELTA units (positive away from the user), at
// client point (x, y); the message carries screen coordinates.
void input_mouse_wheel(HWND hwnd, int delta, int x, int y, WPARAM keys);
// The area (client coordinates) needs repainting.
void input_expose(HWND hwnd, const RECT& r);
// The close box: a close request (WM_SYSCOMMAND SC_CLOSE).
void input_close(HWND hwnd);
// A system-menu choice.
void input_syscommand(HWND hwnd, UINT_PTR id);
// The window was moved by the user or the window manager (outer corner).
void input_moved(HWND hwnd, int x, int y);

// The receiving side of the functions above.
struct InputSink {
    void (*key)(HWND hwnd, UINT message, UINT vk, LPARAM lparam, int ch);
    void (*mouse_move)(HWND hwnd, int x, int y, WPARAM keys);
    void (*mouse_button)(HWND hwnd, Button b, bool down, int x, int y, WPARAM keys);
    void (*mouse_wheel)(HWND hwnd, int delta, int x, int y, WPARAM keys);
    void (*expose)(HWND hwnd, const RECT& r);
    void (*close)(HWND hwnd);
    void (*syscommand)(HWND hwnd, UINT_PTR id);
    void (*moved)(HWND hwnd, int x, int y);
};
// `sink` must stay valid for the rest of the process; input arriving
// before any sink is registered is dropped.
void set_input_sink(const InputSink* sink);

} // namespace tw::backend
