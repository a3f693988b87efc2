// Keys of the browser's keyboard events: the codes, characters and key
// message bits of the X11 backend for the same keys.
#include "backend/web/browser_keys.h"

#include <gtest/gtest.h>
#include <tw/user.h>

#ifdef TW_WITH_X11
#include "backend/x11/keyboard.h"

#include <memory>
#endif

using tw::web::key_message;
using tw::web::KeyMessage;
using namespace tw::web;

namespace {

// Checks how a browser key event, given as code, key text, modifiers and press state, becomes a
// window message with a virtual key, a character and lparam bits. Where X11 is built in, a second
// part sends the same presses through the X11 backend's keyboard and requires the same virtual key
// and character. The scan code read here from bits 16 to 23 of lparam links the two: adding 8
// gives the X key code, so the table of presses needs no key codes of its own.
unsigned scan_of(const KeyMessage& k) {
    return static_cast<unsigned>(k.lparam >> 16) & 0xFF;
}

TEST(WebKeys, MessageBitsOfPressesRepeatsAndReleases) {
    const KeyMessage down = key_message("ArrowUp", "ArrowUp", 0, true, false);
    EXPECT_EQ(down.message, WM_KEYDOWN);
    EXPECT_EQ(down.vk, VK_UP);
    EXPECT_EQ(down.ch, -1);
    // The whole value is compared: repeat count 1 in the low word and scan code 103 above it,
    // 0x00670001, with no other bit set.
    EXPECT_EQ(down.lparam, LPARAM(1) | LPARAM(103) << 16);
    const KeyMessage repeat = key_message("ArrowUp", "ArrowUp", 0, true, true);
    // Bit 30 says the key was already down, which is all that sets a repeat apart from the first
    // press.
    EXPECT_EQ(repeat.lparam, down.lparam | LPARAM(1) << 30);
    const KeyMessage up = key_message("KeyA", "a", 0, false, false);
    EXPECT_EQ(up.message, WM_KEYUP);
    // A release writes no character, although the browser still reports the text "a".
    EXPECT_EQ(up.ch, -1);
    // A release sets bit 30, the key was down, and bit 31, it is going up.
    EXPECT_EQ(up.lparam, LPARAM(1) | LPARAM(30) << 16 | LPARAM(3) << 30);
    // Alt makes system keys, with the context bit; Ctrl+Alt does not.
    const KeyMessage alt_x = key_message("KeyX", "x", kAlt, true, false);
    EXPECT_EQ(alt_x.message, WM_SYSKEYDOWN);
    EXPECT_EQ(alt_x.ch, 'x');
    EXPECT_TRUE(alt_x.lparam & LPARAM(1) << 29);
    // Windows treats Ctrl+Alt as AltGr, which types ordinary characters, so it must not turn into
    // a system key.
    EXPECT_EQ(key_message("KeyX", "x", kAlt | kControl, true, false).message, WM_KEYDOWN);
    const KeyMessage alt = key_message("AltLeft", "Alt", kAlt, true, false);
    EXPECT_EQ(alt.message, WM_SYSKEYDOWN);
    // Pressing Alt itself is a system key too, but here the context bit stays clear.
    EXPECT_FALSE(alt.lparam & LPARAM(1) << 29);
}

TEST(WebKeys, KeysWithoutCodeAreDroppedAndCharactersAreWindows1252) {
    // Message 0 means that there is nothing to send.
    EXPECT_EQ(key_message("", "Unidentified", 0, true, false).message, 0u);
    EXPECT_EQ(key_message("Lang1", "HangulMode", 0, true, false).message, 0u);
    // A character outside the code page is no character; the key stays.
    const KeyMessage euro = key_message("KeyE", "\xE2\x82\xAC", 0, true, false);
    EXPECT_EQ(euro.vk, 'E');
    // The key text arrives as UTF-8: E2 82 AC is U+20AC, which Windows-1252 holds at 0x80, not at
    // its Unicode value.
    EXPECT_EQ(euro.ch, 0x80);
    const KeyMessage omega = key_message("KeyW", "\xCE\xA9", 0, true, false);
    EXPECT_EQ(omega.vk, 'W');
    // CE A9 is U+03A9, which has no byte in Windows-1252, so the press keeps its virtual key and
    // gets -1 as character.
    EXPECT_EQ(omega.ch, -1);
    // A letter of a national layout on a key of its own.
    const KeyMessage n = key_message("Semicolon", "\xC3\xB1", 0, true, false);
    // The virtual key is that of the semicolon key on a US keyboard, while the character is the
    // typed letter, U+00F1, whose byte is 0xF1.
    EXPECT_EQ(n.vk, VK_OEM_1);
    EXPECT_EQ(n.ch, 0xF1);
    // Text that is more than one character writes none.
    EXPECT_EQ(key_message("KeyA", "ab", 0, true, false).ch, -1);
}

#ifdef TW_WITH_X11

// What Chrome reports for keys of a US keyboard, and the X modifier bits of
// the same press.
struct BrowserPress {
    const char* code;
    const char* key;
    // Modifiers as key_message takes them. They have no Num Lock flag in these rows; the key text,
    // "7" or "Home", tells the two states apart.
    unsigned modifiers;
    // X reports the modifiers held before the press, so the rows for Shift, Control and Alt
    // themselves have 0 here.
    uint16_t x_state;
};

enum : uint16_t { kXShift = 1, kXCtrl = 4, kXAlt = 8, kXNumLock = 16 };

TEST(WebKeys, SameCodesAndCharactersAsX11OnTheUsLayout) {
    xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    // The evdev rules number keys as the Linux input code plus 8, which the scan + 8 below depends
    // on.
    xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    xkb_keymap* map = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    // The keymap holds its own reference to the context, so this one can be dropped at once.
    xkb_context_unref(ctx);
    ASSERT_TRUE(map) << "no keymap for the us layout (xkb-data missing?)";
    tw::x11::Keyboard x11(map);
    const BrowserPress presses[] = {
        {"KeyA", "a", 0, 0},
        {"KeyA", "A", kShift, kXShift},
        {"KeyZ", "z", 0, 0},
        {"KeyC", "c", kControl, kXCtrl},
        {"KeyQ", "q", kAlt, kXAlt},
        {"Digit1", "!", kShift, kXShift},
        {"Digit7", "7", 0, 0},
        {"Digit0", ")", kShift, kXShift},
        {"Semicolon", ";", 0, 0},
        {"Semicolon", ":", kShift, kXShift},
        {"Equal", "+", kShift, kXShift},
        {"Minus", "-", 0, 0},
        {"Comma", "<", kShift, kXShift},
        {"Period", ".", 0, 0},
        {"Slash", "?", kShift, kXShift},
        {"Backquote", "`", 0, 0},
        {"BracketLeft", "[", 0, 0},
        {"BracketLeft", "[", kControl, kXCtrl},
        {"Backslash", "|", kShift, kXShift},
        {"BracketRight", "]", 0, 0},
        {"Quote", "\"", kShift, kXShift},
        {"Space", " ", 0, 0},
        {"Enter", "Enter", 0, 0},
        {"Escape", "Escape", 0, 0},
        {"Tab", "Tab", 0, 0},
        {"Tab", "Tab", kShift, kXShift},
        {"Backspace", "Backspace", 0, 0},
        {"F1", "F1", 0, 0},
        {"F10", "F10", 0, 0},
        {"F12", "F12", 0, 0},
        {"ArrowUp", "ArrowUp", 0, 0},
        {"ArrowDown", "ArrowDown", 0, 0},
        {"ArrowLeft", "ArrowLeft", 0, 0},
        {"ArrowRight", "ArrowRight", 0, 0},
        {"Home", "Home", 0, 0},
        {"End", "End", 0, 0},
        {"PageUp", "PageUp", 0, 0},
        {"PageDown", "PageDown", 0, 0},
        {"Insert", "Insert", 0, 0},
        {"Delete", "Delete", 0, 0},
        {"Numpad7", "7", 0, kXNumLock},
        {"Numpad7", "Home", 0, 0},
        {"Numpad5", "Clear", 0, 0},
        {"NumpadDecimal", ".", 0, kXNumLock},
        {"NumpadDecimal", "Delete", 0, 0},
        {"NumpadEnter", "Enter", 0, 0},
        {"NumpadAdd", "+", 0, 0},
        {"NumpadDivide", "/", 0, 0},
        {"ShiftLeft", "Shift", kShift, 0},
        {"ControlRight", "Control", kControl, 0},
        {"AltLeft", "Alt", kAlt, 0},
        {"CapsLock", "CapsLock", 0, 0},
        {"ContextMenu", "ContextMenu", 0, 0},
        {"Pause", "Pause", 0, 0},
    };
    for (const BrowserPress& p : presses) {
        const KeyMessage web = key_message(p.code, p.key, p.modifiers, true, false);
        const unsigned scan = scan_of(web);
        // A scan code of 0 would look up X key code 8 and compare with the wrong key, so the test
        // stops here.
        ASSERT_NE(scan, 0u) << p.code;
        // For KeyA the scan code is 30, which makes X key code 38.
        const tw::x11::KeyMeaning x =
            x11.translate(static_cast<xcb_keycode_t>(scan + 8), p.x_state);
        EXPECT_EQ(web.vk, x.vk) << p.code << " \"" << p.key << "\"";
        EXPECT_EQ(web.ch, x.ch) << p.code << " \"" << p.key << "\"";
    }
}

#endif

} // namespace
