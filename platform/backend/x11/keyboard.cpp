/*
 * Turns X key codes into Windows virtual-key codes and Windows-1252 characters. The constructor
 * asks the server for XKB notifications and loads the keymap of the core keyboard; handle_event()
 * reloads it when the layout changes. translate() then sets the xkb state from each event's own
 * bits, finds the symbol and maps it through vk_from_keysym() and key_character(). The keymap and
 * its state are always replaced together, in adopt().
 */
#include "backend/x11/keyboard.h"

#include "backend/x11/cp1252.h"

#include <tw/user_codes.h>
// The XKB protocol header names a field "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon-x11.h>

namespace tw::x11 {

namespace {

// Keys of national layouts without a code of their own.
constexpr unsigned vk_oem_8 = 0xDF;

// The keypad symbols form one contiguous range, which also holds the keypad's F1 to F4 and cursor
// symbols.
bool is_keypad(xkb_keysym_t sym) {
    return sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_Equal;
}

// Num Lock has already been applied to the symbol: the same key arrives as KP_Home and gives
// VK_HOME, or as KP_7 and gives VK_NUMPAD7.
unsigned vk_of_keypad(xkb_keysym_t sym) {
    switch (sym) {
    case XKB_KEY_KP_Enter:
        return VK_RETURN;
    case XKB_KEY_KP_Tab:
        return VK_TAB;
    case XKB_KEY_KP_Space:
        return VK_SPACE;
    case XKB_KEY_KP_Home:
        return VK_HOME;
    case XKB_KEY_KP_Left:
        return VK_LEFT;
    case XKB_KEY_KP_Up:
        return VK_UP;
    case XKB_KEY_KP_Right:
        return VK_RIGHT;
    case XKB_KEY_KP_Down:
        return VK_DOWN;
    case XKB_KEY_KP_Prior:
        return VK_PRIOR;
    case XKB_KEY_KP_Next:
        return VK_NEXT;
    case XKB_KEY_KP_End:
        return VK_END;
    case XKB_KEY_KP_Begin:
        return VK_CLEAR;
    case XKB_KEY_KP_Insert:
        return VK_INSERT;
    case XKB_KEY_KP_Delete:
        return VK_DELETE;
    case XKB_KEY_KP_Multiply:
        return VK_MULTIPLY;
    case XKB_KEY_KP_Add:
        return VK_ADD;
    case XKB_KEY_KP_Separator:
        return VK_SEPARATOR;
    case XKB_KEY_KP_Subtract:
        return VK_SUBTRACT;
    case XKB_KEY_KP_Decimal:
        return VK_DECIMAL;
    case XKB_KEY_KP_Divide:
        return VK_DIVIDE;
    default:
        break;
    }
    if (sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9) return VK_NUMPAD0 + (sym - XKB_KEY_KP_0);
    if (sym >= XKB_KEY_KP_F1 && sym <= XKB_KEY_KP_F4) return VK_F1 + (sym - XKB_KEY_KP_F1);
    return 0;
}

} // namespace

// Both cases of a letter give the capital's code, as Windows has one code per letter key: 'q' is
// 'A' + 16, which is 'Q'. The result is 0 when the symbol has no code.
unsigned vk_from_keysym(xkb_keysym_t sym) {
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) return 'A' + (sym - XKB_KEY_a);
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z) return 'A' + (sym - XKB_KEY_A);
    if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9) return '0' + (sym - XKB_KEY_0);
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F24) return VK_F1 + (sym - XKB_KEY_F1);
    // Has to come before the character test at the end, where KP_7 would count as a plain writing
    // key and get vk_oem_8.
    if (is_keypad(sym)) return vk_of_keypad(sym);
    switch (sym) {
    case XKB_KEY_BackSpace:
        return VK_BACK;
    case XKB_KEY_Tab:
    case XKB_KEY_ISO_Left_Tab:
        return VK_TAB;
    case XKB_KEY_Clear:
        return VK_CLEAR;
    case XKB_KEY_Return:
        return VK_RETURN;
    // Left and right modifiers share one code, so the side is not told apart here.
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R:
        return VK_SHIFT;
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
        return VK_CONTROL;
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R:
    case XKB_KEY_Meta_L:
    case XKB_KEY_Meta_R:
    case XKB_KEY_ISO_Level3_Shift:
        return VK_MENU;
    case XKB_KEY_Pause:
        return VK_PAUSE;
    case XKB_KEY_Caps_Lock:
        return VK_CAPITAL;
    case XKB_KEY_Escape:
        return VK_ESCAPE;
    case XKB_KEY_space:
        return VK_SPACE;
    case XKB_KEY_Prior:
        return VK_PRIOR;
    case XKB_KEY_Next:
        return VK_NEXT;
    case XKB_KEY_End:
        return VK_END;
    case XKB_KEY_Home:
        return VK_HOME;
    case XKB_KEY_Left:
        return VK_LEFT;
    case XKB_KEY_Up:
        return VK_UP;
    case XKB_KEY_Right:
        return VK_RIGHT;
    case XKB_KEY_Down:
        return VK_DOWN;
    case XKB_KEY_Print:
        return VK_SNAPSHOT;
    case XKB_KEY_Insert:
        return VK_INSERT;
    case XKB_KEY_Delete:
        return VK_DELETE;
    case XKB_KEY_Super_L:
        return VK_LWIN;
    case XKB_KEY_Super_R:
        return VK_RWIN;
    case XKB_KEY_Menu:
        return VK_APPS;
    case XKB_KEY_Num_Lock:
        return VK_NUMLOCK;
    case XKB_KEY_Scroll_Lock:
        return VK_SCROLL;
    // The two symbols of a US key share its code, so a layout that writes a colon without Shift
    // still gets VK_OEM_1.
    case XKB_KEY_semicolon:
    case XKB_KEY_colon:
        return VK_OEM_1;
    case XKB_KEY_equal:
    case XKB_KEY_plus:
        return VK_OEM_PLUS;
    case XKB_KEY_comma:
    case XKB_KEY_less:
        return VK_OEM_COMMA;
    case XKB_KEY_minus:
    case XKB_KEY_underscore:
        return VK_OEM_MINUS;
    case XKB_KEY_period:
    case XKB_KEY_greater:
        return VK_OEM_PERIOD;
    case XKB_KEY_slash:
    case XKB_KEY_question:
        return VK_OEM_2;
    case XKB_KEY_grave:
    case XKB_KEY_asciitilde:
        return VK_OEM_3;
    case XKB_KEY_bracketleft:
    case XKB_KEY_braceleft:
        return VK_OEM_4;
    case XKB_KEY_backslash:
    case XKB_KEY_bar:
        return VK_OEM_5;
    case XKB_KEY_bracketright:
    case XKB_KEY_braceright:
        return VK_OEM_6;
    case XKB_KEY_apostrophe:
    case XKB_KEY_quotedbl:
        return VK_OEM_7;
    default:
        break;
    }
    // Any other key that writes a character (accented letters of national
    // layouts) gets an OEM code, so its press still reaches the window.
    if (xkb_keysym_to_utf32(sym) >= 0x20) return vk_oem_8;
    return 0;
}

int key_character(xkb_keysym_t sym, uint32_t utf32) {
    // The editing and cursor keys write nothing, although Delete has a code
    // point in X.
    if (sym == XKB_KEY_Delete || sym == XKB_KEY_KP_Delete) return -1;
    // 0 is xkb's answer for a key that produces no character.
    if (utf32 == 0) return -1;
    return cp1252_from_utf32(utf32);
}

// If the context or the XKB setup fails, no device is looked up and no events are selected.
Keyboard::Keyboard(xcb_connection_t* conn) : conn_(conn) {
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    uint8_t first_event = 0;
    if (context_ && xkb_x11_setup_xkb_extension(conn_, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                                XKB_X11_MIN_MINOR_XKB_VERSION,
                                                XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr,
                                                nullptr, &first_event, nullptr)) {
        device_ = xkb_x11_get_core_keyboard_device_id(conn_);
    }
    if (device_ >= 0) {
        // A layout switch (setxkbmap, the desktop's layout menu) announces a
        // new keyboard; a remapped key code (xdotool typing a character the
        // layout lacks) a map change. Clients that use XKB get no core
        // MappingNotify for either.
        constexpr uint16_t events =
            XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
        // Passed twice below: once as the parts the request may change, once as their new values,
        // which switches all of them on.
        constexpr uint16_t map_parts =
            XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
            XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
            XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
        xcb_xkb_select_events_details_t details{};
        details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
        details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
        xcb_xkb_select_events_aux(conn_, static_cast<xcb_xkb_device_spec_t>(device_), events, 0, 0,
                                  map_parts, map_parts, &details);
        // The server assigns extension event numbers at run time, so the base has to be kept for
        // handle_event().
        xkb_event_ = first_event;
    }
    // Loaded after the events are selected, so a layout change in between is still announced and
    // not missed.
    reload();
}

// True means the event was an XKB one and is used up, even if it concerned another device or
// needed no reload. The mask 0x7F removes the bit that marks events sent by other clients.
bool Keyboard::handle_event(const xcb_generic_event_t* ev) {
    if (!xkb_event_ || (ev->response_type & 0x7F) != xkb_event_) return false;
    // Every XKB event starts with its own type and the device it concerns.
    const auto* any = reinterpret_cast<const xcb_xkb_new_keyboard_notify_event_t*>(ev);
    if ((any->xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY || any->xkbType == XCB_XKB_MAP_NOTIFY) &&
        any->deviceID == device_)
        reload();
    return true;
}

// Takes over the caller's reference to the keymap; adopt() releases it if no state can be made.
Keyboard::Keyboard(xkb_keymap* keymap) {
    adopt(keymap);
}

Keyboard::~Keyboard() {
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

// When the server yields no keymap, adopt() gets null and the previous one stays in use.
void Keyboard::reload() {
    if (!conn_ || !context_ || device_ < 0) return;
    adopt(xkb_x11_keymap_new_from_device(context_, conn_, device_, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

void Keyboard::adopt(xkb_keymap* keymap) {
    if (!keymap) return;
    // The new state is made before the old pair is released, so a failure leaves the keyboard
    // working with its previous layout.
    xkb_state* state = xkb_state_new(keymap);
    if (!state) {
        xkb_keymap_unref(keymap);
        return;
    }
    xkb_state_unref(state_);
    xkb_keymap_unref(keymap_);
    keymap_ = keymap;
    state_ = state;
}

KeyMeaning Keyboard::translate(xcb_keycode_t code, uint16_t state) {
    KeyMeaning m;
    // Without a keymap the key gets the default KeyMeaning.
    if (!state_) return m;
    // The event's own modifier and group bits give the state the key was
    // pressed in, whatever the order of state notifications.
    xkb_state_update_mask(state_, state & 0xFF, 0, 0, 0, 0, (state >> 13) & 3);
    // Bits 0 to 7 of the event state are the modifiers, bits 13 and 14 the layout group: 0x2001
    // means Shift in group 1.
    xkb_keysym_t sym = xkb_state_key_get_one_sym(state_, code);

    // The code names the key, not the character: take the key's first level
    // (Shift+1 is still VK '1'), except on the keypad where Num Lock decides.
    xkb_keysym_t base = sym;
    // Points into the keymap's own memory and is not freed.
    const xkb_keysym_t* syms = nullptr;
    // The layout is asked for per key, since a key may have fewer layouts than the keymap; it is
    // invalid when the key has none.
    xkb_layout_index_t layout = xkb_state_key_get_layout(state_, code);
    if (!is_keypad(sym) && layout != XKB_LAYOUT_INVALID &&
        xkb_keymap_key_get_syms_by_level(keymap_, code, layout, 0, &syms) > 0) {
        base = syms[0];
    }
    m.vk = vk_from_keysym(base);
    // When the first level has no code, the symbol actually produced may still have one.
    if (m.vk == 0) m.vk = vk_from_keysym(sym);
    // The character does follow the modifiers: Shift+1 on a US layout gives VK '1' with the
    // character '!', and Ctrl+C gives VK 'C' with character 3, as xkb applies Control itself.
    m.ch = key_character(sym, xkb_state_key_get_utf32(state_, code));
    return m;
}

} // namespace tw::x11
