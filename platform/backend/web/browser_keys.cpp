/*
 * Translates one browser key event into a Windows key message with its virtual key, lParam and
 * character. The position name finds the scan code and any fixed virtual key; other keys are
 * decided by what they write, with the position as a fallback. The character is worked out
 * separately, because Ctrl changes it but not the virtual key. A key that gets no virtual key
 * yields a message of 0. Nothing here keeps state between events, so modifiers and repeat must
 * come with each call.
 */
#include "backend/web/browser_keys.h"

#include "kernel/cp1252.h"
#include "tw/user_codes.h"

#include <cstdint>

namespace tw::web {

namespace {

// Keys of national layouts without a code of their own (as on X11).
constexpr unsigned vk_oem_8 = 0xDF;

// Keypad digits and the decimal key also have vk 0, since Num Lock decides what they are.
struct Named {
    std::string_view code;
    unsigned scan; // Linux input code, what X11 gives as key code - 8
    unsigned vk;   // 0: decided by the key's character
};

// Every key of a PC keyboard by its position name.
constexpr Named kKeys[] = {
    {"Escape", 1, VK_ESCAPE},
    {"Digit1", 2, 0},
    {"Digit2", 3, 0},
    {"Digit3", 4, 0},
    {"Digit4", 5, 0},
    {"Digit5", 6, 0},
    {"Digit6", 7, 0},
    {"Digit7", 8, 0},
    {"Digit8", 9, 0},
    {"Digit9", 10, 0},
    {"Digit0", 11, 0},
    {"Minus", 12, 0},
    {"Equal", 13, 0},
    {"Backspace", 14, VK_BACK},
    {"Tab", 15, VK_TAB},
    {"KeyQ", 16, 0},
    {"KeyW", 17, 0},
    {"KeyE", 18, 0},
    {"KeyR", 19, 0},
    {"KeyT", 20, 0},
    {"KeyY", 21, 0},
    {"KeyU", 22, 0},
    {"KeyI", 23, 0},
    {"KeyO", 24, 0},
    {"KeyP", 25, 0},
    {"BracketLeft", 26, 0},
    {"BracketRight", 27, 0},
    {"Enter", 28, VK_RETURN},
    {"ControlLeft", 29, VK_CONTROL},
    {"KeyA", 30, 0},
    {"KeyS", 31, 0},
    {"KeyD", 32, 0},
    {"KeyF", 33, 0},
    {"KeyG", 34, 0},
    {"KeyH", 35, 0},
    {"KeyJ", 36, 0},
    {"KeyK", 37, 0},
    {"KeyL", 38, 0},
    {"Semicolon", 39, 0},
    {"Quote", 40, 0},
    {"Backquote", 41, 0},
    {"ShiftLeft", 42, VK_SHIFT},
    {"Backslash", 43, 0},
    {"KeyZ", 44, 0},
    {"KeyX", 45, 0},
    {"KeyC", 46, 0},
    {"KeyV", 47, 0},
    {"KeyB", 48, 0},
    {"KeyN", 49, 0},
    {"KeyM", 50, 0},
    {"Comma", 51, 0},
    {"Period", 52, 0},
    {"Slash", 53, 0},
    {"ShiftRight", 54, VK_SHIFT},
    {"NumpadMultiply", 55, VK_MULTIPLY},
    {"AltLeft", 56, VK_MENU},
    {"Space", 57, VK_SPACE},
    {"CapsLock", 58, VK_CAPITAL},
    {"F1", 59, VK_F1},
    {"F2", 60, VK_F2},
    {"F3", 61, VK_F3},
    {"F4", 62, VK_F4},
    {"F5", 63, VK_F5},
    {"F6", 64, VK_F6},
    {"F7", 65, VK_F7},
    {"F8", 66, VK_F8},
    {"F9", 67, VK_F9},
    {"F10", 68, VK_F10},
    {"NumLock", 69, VK_NUMLOCK},
    {"ScrollLock", 70, VK_SCROLL},
    {"Numpad7", 71, 0},
    {"Numpad8", 72, 0},
    {"Numpad9", 73, 0},
    {"NumpadSubtract", 74, VK_SUBTRACT},
    {"Numpad4", 75, 0},
    {"Numpad5", 76, 0},
    {"Numpad6", 77, 0},
    {"NumpadAdd", 78, VK_ADD},
    {"Numpad1", 79, 0},
    {"Numpad2", 80, 0},
    {"Numpad3", 81, 0},
    {"Numpad0", 82, 0},
    {"NumpadDecimal", 83, 0},
    {"IntlBackslash", 86, 0},
    {"F11", 87, VK_F11},
    {"F12", 88, VK_F12},
    {"NumpadEnter", 96, VK_RETURN},
    {"ControlRight", 97, VK_CONTROL},
    {"NumpadDivide", 98, VK_DIVIDE},
    {"PrintScreen", 99, VK_SNAPSHOT},
    {"AltRight", 100, VK_MENU},
    {"Home", 102, VK_HOME},
    {"ArrowUp", 103, VK_UP},
    {"PageUp", 104, VK_PRIOR},
    {"ArrowLeft", 105, VK_LEFT},
    {"ArrowRight", 106, VK_RIGHT},
    {"End", 107, VK_END},
    {"ArrowDown", 108, VK_DOWN},
    {"PageDown", 109, VK_NEXT},
    {"Insert", 110, VK_INSERT},
    {"Delete", 111, VK_DELETE},
    {"Pause", 119, VK_PAUSE},
    {"MetaLeft", 125, VK_LWIN},
    {"MetaRight", 126, VK_RWIN},
    {"ContextMenu", 127, VK_APPS},
    {"F13", 183, VK_F1 + 12},
    {"F14", 184, VK_F1 + 13},
    {"F15", 185, VK_F1 + 14},
    {"F16", 186, VK_F1 + 15},
    {"F17", 187, VK_F1 + 16},
    {"F18", 188, VK_F1 + 17},
    {"F19", 189, VK_F1 + 18},
    {"F20", 190, VK_F1 + 19},
    {"F21", 191, VK_F1 + 20},
    {"F22", 192, VK_F1 + 21},
    {"F23", 193, VK_F1 + 22},
    {"F24", 194, VK_F1 + 23},
};

// The result points into the constant table and stays valid. Null is no failure for the caller:
// the key may still get a virtual key from its character, with scan code 0.
const Named* find_key(std::string_view code) {
    for (const Named& k : kKeys)
        if (k.code == code) return &k;
    return nullptr;
}

// The code point of a key that writes one character, else 0.
uint32_t single_code_point(std::string_view s) {
    // Key names such as "Enter" also end up as 0: their first byte announces one byte, but the
    // string is longer.
    if (s.empty()) return 0;
    // Plain char may be signed; without the cast, bytes from 0x80 up would turn negative and miss
    // the tests below.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    size_t n = b(0) < 0x80         ? 1
               : (b(0) >> 5) == 6  ? 2
               : (b(0) >> 4) == 14 ? 3
               : (b(0) >> 3) == 30 ? 4
                                   : 0;
    if (n == 0 || s.size() != n) return 0;
    // The mask keeps the payload bits of the lead byte. For "é" (C3 A9) n is 2 and the mask 0x1F,
    // so 3 << 6 | 0x29 gives 0xE9.
    uint32_t cp = n == 1 ? b(0) : b(0) & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (b(i) & 0x3F);
    }
    return cp;
}

// The punctuation codes, for either character of the key (US layout).
unsigned vk_of_punctuation(uint32_t c) {
    switch (c) {
    case ';':
    case ':':
        return VK_OEM_1;
    case '=':
    case '+':
        return VK_OEM_PLUS;
    case ',':
    case '<':
        return VK_OEM_COMMA;
    case '-':
    case '_':
        return VK_OEM_MINUS;
    case '.':
    case '>':
        return VK_OEM_PERIOD;
    case '/':
    case '?':
        return VK_OEM_2;
    case '`':
    case '~':
        return VK_OEM_3;
    case '[':
    case '{':
        return VK_OEM_4;
    case '\\':
    case '|':
        return VK_OEM_5;
    case ']':
    case '}':
        return VK_OEM_6;
    case '\'':
    case '"':
        return VK_OEM_7;
    default:
        return 0;
    }
}

// The punctuation key at a position, whatever it writes.
unsigned vk_of_position(std::string_view code) {
    // Serves keys whose character settles nothing, such as "ö" at Semicolon, which becomes
    // VK_OEM_1, or a dead key, whose name is not a single character.
    constexpr std::pair<std::string_view, unsigned> positions[] = {
        {"Semicolon", VK_OEM_1},    {"Equal", VK_OEM_PLUS},    {"Comma", VK_OEM_COMMA},
        {"Minus", VK_OEM_MINUS},    {"Period", VK_OEM_PERIOD}, {"Slash", VK_OEM_2},
        {"Backquote", VK_OEM_3},    {"BracketLeft", VK_OEM_4}, {"Backslash", VK_OEM_5},
        {"BracketRight", VK_OEM_6}, {"Quote", VK_OEM_7},
    };
    for (const auto& [name, vk] : positions)
        if (name == code) return vk;
    return 0;
}

// Keypad keys follow Num Lock, as the browser's key value tells.
unsigned vk_of_keypad(std::string_view key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return VK_NUMPAD0 + (key[0] - '0');
    // The layout decides whether the decimal key writes a point or a comma; both are the same
    // virtual key.
    if (key == "." || key == ",") return VK_DECIMAL;
    // With Num Lock off the keypad writes no digits but names its movement; "Clear" is the 5 in
    // the middle.
    constexpr std::pair<std::string_view, unsigned> moves[] = {
        {"Home", VK_HOME},      {"ArrowUp", VK_UP},     {"PageUp", VK_PRIOR},
        {"ArrowLeft", VK_LEFT}, {"Clear", VK_CLEAR},    {"ArrowRight", VK_RIGHT},
        {"End", VK_END},        {"ArrowDown", VK_DOWN}, {"PageDown", VK_NEXT},
        {"Insert", VK_INSERT},  {"Delete", VK_DELETE},
    };
    for (const auto& [name, vk] : moves)
        if (name == key) return vk;
    return 0;
}

// The order of the tests matters: fixed keys, keypad, letter or digit written, letter or digit
// position, punctuation written, punctuation position.
unsigned vk_of(std::string_view code, std::string_view key, const Named* named) {
    if (named && named->vk) return named->vk;
    // This must come before the character tests, or Numpad7 writing "7" would be taken for the 7
    // of the main row.
    if (code.substr(0, 6) == "Numpad") return vk_of_keypad(key);
    const uint32_t c = single_code_point(key);
    // The letter written wins over the position: on a French layout KeyQ writes "a" and gives 'A'.
    // Virtual keys of letters are their capitals, so Shift makes no difference.
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    // Shifted digits and letters written with a modifier name their key.
    if (code.size() == 6 && code.substr(0, 5) == "Digit") return static_cast<unsigned>(code[5]);
    if (code.size() == 4 && code.substr(0, 3) == "Key") return static_cast<unsigned>(code[3]);
    // What the key writes goes before where it sits: the German key at Slash writes "-" and gives
    // VK_OEM_MINUS.
    if (unsigned vk = vk_of_punctuation(c)) return vk;
    if (unsigned vk = vk_of_position(code)) return vk;
    // A key that writes something still gets a code, so its character is not lost; one that writes
    // no single character gets 0 and is dropped.
    return c >= 0x20 ? vk_oem_8 : 0;
}

// X's control transformation of a character typed with Ctrl.
uint32_t with_control(uint32_t c) {
    // Keeps the low five bits, so 'a' (0x61) and 'A' (0x41) both become 1, while '@' and space
    // become 0.
    if ((c >= '@' && c < 0x7F) || c == ' ') return c & 0x1F;
    if (c == '2') return 0;
    // The digits 3 to 7 map to 0x1B to 0x1F: '3' is 0x33, less 0x18 is 0x1B.
    if (c >= '3' && c <= '7') return c - ('3' - 0x1B);
    if (c == '8') return 0x7F;
    if (c == '/') return '_' & 0x1F;
    return c;
}

// The named keys come first because single_code_point gives 0 for their names; Ctrl does not alter
// their characters.
int character_of(std::string_view key, unsigned modifiers) {
    if (key == "Enter") return '\r';
    // Shift+Tab is X's ISO_Left_Tab, which writes nothing.
    if (key == "Tab") return modifiers & kShift ? -1 : '\t';
    if (key == "Backspace") return '\b';
    if (key == "Escape") return 0x1B;
    uint32_t c = single_code_point(key);
    // Tested before Ctrl is applied, because 0 means "no character" only here. Ctrl+Space makes a
    // genuine 0, which goes on to the conversion.
    if (c == 0) return -1;
    if (modifiers & kControl) c = with_control(c);
    if (c >= 0x80 && c < 0xA0) return -1; // C1 controls are no key's character
    return kernel::cp1252_from_unicode(c);
}

} // namespace

KeyMessage key_message(std::string_view code, std::string_view key, unsigned modifiers, bool down,
                       bool repeat) {
    KeyMessage m;
    const Named* named = find_key(code);
    m.vk = vk_of(code, key, named);
    // The message is still 0 here, which tells the caller to drop the event.
    if (m.vk == 0) return m;
    // Alt counts as held for its own events too, since the browser no longer reports the modifier
    // when Alt itself is released.
    const bool alt = (modifiers & kAlt) != 0 || m.vk == VK_MENU;
    const bool ctrl = (modifiers & kControl) != 0;
    // With Ctrl held as well, the key is an ordinary one, as on Windows.
    const bool sys = alt && !ctrl;
    m.message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    const unsigned scan = named ? named->scan & 0xFF : 0;
    // Repeat count 1 in the low word, scan code from bit 16: pressing KeyA (scan 30) gives
    // 0x001E0001, releasing it 0xC01E0001.
    m.lparam = 1 | static_cast<LPARAM>(scan) << 16;
    // Bit 29 says Alt was held during another key. It is set with Ctrl+Alt too, although the
    // message is then not a system one.
    if (alt && m.vk != VK_MENU) m.lparam |= LPARAM(1) << 29;
    // Bit 30 means the key was down before this event, so a release has it every time and a press
    // only when repeating; bit 31 marks the release.
    if (!down)
        m.lparam |= (LPARAM(1) << 30) | (LPARAM(1) << 31);
    else if (repeat)
        m.lparam |= LPARAM(1) << 30;
    m.ch = down ? character_of(key, modifiers) : -1;
    return m;
}

} // namespace tw::web
