// The X11 backend's key translation: X key codes with their modifier bits
// to virtual-key codes and Windows-1252 characters, on keymaps compiled
// from the standard layouts (no display needed).
#include "backend/x11/cp1252.h"
#include "backend/x11/keyboard.h"

#include <gtest/gtest.h>
#include <tw/user.h>

#include <memory>

using tw::x11::Keyboard;
using tw::x11::KeyMeaning;

namespace {

// X key codes of the evdev keymap (Linux input code + 8).
enum : xcb_keycode_t {
    kEsc = 9,
    k1 = 10,
    k2 = 11,
    k7 = 16,
    kBackspace = 22,
    kTab = 23,
    kE = 26,
    kReturn = 36,
    kCtrlL = 37,
    kA = 38,
    kSemicolon = 47,
    kShiftL = 50,
    kC = 54,
    kAltL = 64,
    kSpace = 65,
    kF1 = 67,
    kF9 = 75,
    kF10 = 76,
    kKp7 = 79,
    kKp5 = 84,
    kF11 = 95,
    kF12 = 96,
    kHome = 110,
    kUp = 111,
    kPgUp = 112,
    kLeft = 113,
    kRight = 114,
    kEnd = 115,
    kDown = 116,
    kPgDn = 117,
    kInsert = 118,
    kDelete = 119,
    kMenu = 135
};
// Core modifier bits of an event's state.
enum : uint16_t { kShift = 1, kLock = 2, kCtrl = 4, kNumLock = 16, kAltGr = 128 };

std::unique_ptr<Keyboard> keyboard_for(const char* layout) {
    xkb_context* ctx = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_rule_names names = {"evdev", "pc105", layout, "", ""};
    xkb_keymap* map = xkb_keymap_new_from_names(ctx, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(ctx);
    if (!map) return nullptr;
    return std::make_unique<Keyboard>(map);
}

struct Case {
    xcb_keycode_t code;
    uint16_t state;
    unsigned vk;
    int ch;
};

void check(Keyboard& kb, const Case* cases, size_t n) {
    for (size_t i = 0; i < n; i++) {
        const Case& c = cases[i];
        KeyMeaning m = kb.translate(c.code, c.state);
        EXPECT_EQ(m.vk, c.vk) << "key code " << int(c.code) << " state " << c.state;
        EXPECT_EQ(m.ch, c.ch) << "key code " << int(c.code) << " state " << c.state;
    }
}

TEST(X11Keys, UsLayoutGivesCodesAndCharacters) {
    auto kb = keyboard_for("us");
    ASSERT_TRUE(kb) << "no keymap for the us layout (xkb-data missing?)";
    const Case cases[] = {
        // Letters, digits and the characters of their levels.
        {kA, 0, 'A', 'a'},
        {kA, kShift, 'A', 'A'},
        {kA, kLock, 'A', 'A'},
        {k1, kShift, '1', '!'},
        {k7, 0, '7', '7'},
        {kC, kCtrl, 'C', 3},
        {kSemicolon, 0, VK_OEM_1, ';'},
        // Keys that write control characters.
        {kReturn, 0, VK_RETURN, 13},
        {kEsc, 0, VK_ESCAPE, 27},
        {kBackspace, 0, VK_BACK, 8},
        {kTab, 0, VK_TAB, 9},
        {kSpace, 0, VK_SPACE, ' '},
        // The special keys of the BGI table write nothing.
        {kF1, 0, VK_F1, -1},
        {kF9, 0, VK_F9, -1},
        {kHome, 0, VK_HOME, -1},
        {kUp, 0, VK_UP, -1},
        {kPgUp, 0, VK_PRIOR, -1},
        {kLeft, 0, VK_LEFT, -1},
        {kRight, 0, VK_RIGHT, -1},
        {kEnd, 0, VK_END, -1},
        {kDown, 0, VK_DOWN, -1},
        {kPgDn, 0, VK_NEXT, -1},
        {kInsert, 0, VK_INSERT, -1},
        {kDelete, 0, VK_DELETE, -1},
        // Keypad: Num Lock decides between cursor keys and digits.
        {kKp5, 0, VK_CLEAR, -1},
        {kKp5, kNumLock, VK_NUMPAD5, '5'},
        {kKp7, 0, VK_HOME, -1},
        // Keys outside the table.
        {kF10, 0, VK_F10, -1},
        {kF11, 0, VK_F11, -1},
        {kF12, 0, VK_F12, -1},
        {kShiftL, 0, VK_SHIFT, -1},
        {kCtrlL, 0, VK_CONTROL, -1},
        {kAltL, 0, VK_MENU, -1},
        {kMenu, 0, VK_APPS, -1},
    };
    check(*kb, cases, sizeof cases / sizeof cases[0]);
}

TEST(X11Keys, NationalLayoutGivesWindows1252Characters) {
    auto kb = keyboard_for("fr");
    ASSERT_TRUE(kb) << "no keymap for the fr layout";
    // French: é on the key of 2, the euro sign on AltGr+E, A where Q is.
    EXPECT_EQ(kb->translate(k2, 0).ch, 0xE9);
    EXPECT_NE(kb->translate(k2, 0).vk, 0u);
    EXPECT_EQ(kb->translate(kE, kAltGr).ch, 0x80);
    KeyMeaning a = kb->translate(24, 0);
    EXPECT_EQ(a.vk, static_cast<unsigned>('A'));
    EXPECT_EQ(a.ch, 'a');
}

TEST(X11Keys, GroupOfTheKeyEventChoosesTheLayout) {
    // Two layouts, as a desktop's layout switcher sets them up; the group
    // travels in bits 13 and 14 of each key event's state.
    auto kb = keyboard_for("us,fr");
    ASSERT_TRUE(kb);
    constexpr uint16_t second_group = 1 << 13;
    EXPECT_EQ(kb->translate(k2, 0).ch, '2');
    EXPECT_EQ(kb->translate(k2, second_group).ch, 0xE9);
    EXPECT_EQ(kb->translate(kA, second_group).ch, 'q');
    EXPECT_EQ(kb->translate(kA, 0).ch, 'a');
}

TEST(X11Keys, Cp1252CoversItsCodePageAndNothingElse) {
    struct Pair {
        uint32_t cp;
        int byte;
    };
    const Pair pairs[] = {{0x41, 0x41},   {0x0D, 0x0D},   {0xE9, 0xE9},   {0xFF, 0xFF},
                          {0xA0, 0xA0},   {0x20AC, 0x80}, {0x201A, 0x82}, {0x2122, 0x99},
                          {0x0178, 0x9F}, {0x017D, 0x8E}, {0x81, -1},     {0x9D, -1},
                          {0x4E2D, -1},   {0x1F600, -1},  {0x0100, -1}};
    for (const Pair& p : pairs)
        EXPECT_EQ(tw::x11::cp1252_from_utf32(p.cp), p.byte) << std::hex << p.cp;
}

} // namespace
