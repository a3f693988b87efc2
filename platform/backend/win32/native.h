// The narrow shim between the Win32 backend and the system: plain types
// only, so that the system's <windows.h> (included by native_*.cpp alone)
// never meets the platform's own headers. Every call but the message box
// and the screen size is made on the thread that created the window.
#pragma once

#include <cstdint>
#include <string>

namespace tw::win32 {

struct NativeWindow; // the system's window and what it needs

// Mouse keys held, as an event reports them.
enum : uint32_t {
    kKeyLeft = 1,
    kKeyRight = 2,
    kKeyShift = 4,
    kKeyControl = 8,
    kKeyMiddle = 16,
};

struct NativeEvent {
    enum Kind { Key, MouseMove, MouseButton, MouseWheel, Paint, Close, SysCommand, Moved } kind;
    // Key: down or up, with Alt (the system's WM_SYSKEY*), the virtual key,
    // the key's lParam bits as the system gives them and the UTF-16
    // character it produces (-1: none).
    bool down = false;
    bool sys = false;
    uint32_t vk = 0;
    intptr_t key_bits = 0;
    int ch = -1;
    // Mouse: client point (Moved: the client origin on the screen), the
    // button (0 left, 1 right, 2 middle), the wheel's delta and the keys
    // held after the event.
    int x = 0, y = 0;
    int button = 0;
    int delta = 0;
    uint32_t keys = 0;
    // Paint: the client area to draw (half-open).
    int left = 0, top = 0, right = 0, bottom = 0;
    // SysCommand: the command (SC_MINIMIZE ...).
    uintptr_t command = 0;
};

using EventSink = void (*)(void* user, const NativeEvent& e);

struct NativeSpec {
    const char* title = "";         // Windows-1252
    int client_x = 0, client_y = 0; // client origin on the screen
    int width = 0, height = 0;      // client size
    bool decorated = true;          // false: a frame without caption
    void* user = nullptr;
    EventSink sink = nullptr;
};

// Null when the system refuses the window.
NativeWindow* native_create(const NativeSpec& spec);
void native_destroy(NativeWindow* w);
void native_show(NativeWindow* w, bool visible);
// Draws rows top..bottom, columns left..right of 0x00RRGGBB pixels
// (`stride` pixels a row, the client's size) at the same client position.
void native_present(NativeWindow* w, const uint32_t* pixels, int stride, int left, int top,
                    int right, int bottom);
void native_move(NativeWindow* w, int client_x, int client_y);
void native_set_title(NativeWindow* w, const char* title);
void native_minimize(NativeWindow* w);
void native_restore(NativeWindow* w);
// A move by the mouse, while its left button is held.
void native_begin_move(NativeWindow* w);

struct NativeMenuItem {
    const char* text = ""; // Windows-1252
    uintptr_t id = 0;
    bool separator = false;
    bool grayed = false;
    bool checked = false;
};
// A popup menu at the client's top-left corner; the chosen id, 0 for none.
uintptr_t native_popup_menu(NativeWindow* w, const NativeMenuItem* items, int count);

// Dispatches the calling thread's waiting messages (at most `limit`),
// turning those of its windows into events.
void native_pump(int limit);

// True when windows can be made and shown (false, for instance, under
// wine with no display driver); the system's reason in `why` otherwise.
bool native_display_usable(std::string& why);
// The primary screen's size.
void native_screen_size(int& width, int& height);
// A modal box; `type` and the answer are the system's MB_ and ID codes.
int native_message_box(const char* text, const char* caption, unsigned type);

} // namespace tw::win32
