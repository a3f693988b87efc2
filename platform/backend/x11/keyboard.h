// Keys of one connection: X key codes to virtual-key codes and the
// Windows-1252 character each press produces, through xkbcommon.
#pragma once

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>

namespace tw::x11 {

struct KeyMeaning {
    unsigned vk = 0; // 0: a key the library has no code for
    int ch = -1;     // Windows-1252 byte, -1 for none
};

// The virtual-key code of a keysym, 0 for none.
unsigned vk_from_keysym(xkb_keysym_t sym);

// The Windows-1252 character of a key with keysym `sym` whose text is the
// code point `utf32` (0 for none); -1 when it gives no character.
int key_character(xkb_keysym_t sym, uint32_t utf32);

class Keyboard {
  public:
    // The keymap of the server's core keyboard.
    explicit Keyboard(xcb_connection_t* conn);
    // A fixed keymap (taken over), for tests.
    explicit Keyboard(xkb_keymap* keymap);
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Reloads the keymap from the server (after a mapping change); nothing
    // for a fixed keymap.
    void reload();
    // Follows keymap changes: true when `ev` is one of the XKB events this
    // keyboard asked for (a new keyboard, a changed map), after reloading
    // the keymap for it; false for any other event.
    bool handle_event(const xcb_generic_event_t* ev);
    // What key `code` means with the modifier and group bits `state` of its
    // event.
    KeyMeaning translate(xcb_keycode_t code, uint16_t state);

  private:
    void adopt(xkb_keymap* keymap);

    xcb_connection_t* conn_ = nullptr;
    xkb_context* context_ = nullptr;
    xkb_keymap* keymap_ = nullptr;
    xkb_state* state_ = nullptr;
    int32_t device_ = -1;
    uint8_t xkb_event_ = 0; // the XKB extension's event code, 0 without it
};

} // namespace tw::x11
