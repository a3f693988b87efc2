// GetAsyncKeyState, GetKeyState and GetCursorPos from the input that
// backends and the test controls deliver to any of the program's windows.
#include "user/key_state.h"

#include <array>
#include <atomic>
#include <mutex>

#include "tw/user.h"

namespace tw::user {

namespace {

struct KeyTable {
    std::mutex mutex;
    std::array<bool, 256> down{};
    std::array<bool, 256> pressed_since_query{};
    std::array<bool, 256> toggled{};
    POINT cursor{0, 0};
};

KeyTable& table() {
    static KeyTable* t = new KeyTable; // used by window threads until exit
    return *t;
}

// The generic modifier a left or right one also sets, 0 for other keys.
UINT generic_of(UINT vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return 0;
    }
}

void set(KeyTable& t, UINT vk, bool down) {
    if (down && !t.down[vk]) t.toggled[vk] = !t.toggled[vk];
    if (down) t.pressed_since_query[vk] = true;
    t.down[vk] = down;
}

} // namespace

void key_state_update(UINT vk, bool down) {
    if (vk == 0 || vk > 255) return;
    KeyTable& t = table();
    std::lock_guard lock(t.mutex);
    set(t, vk, down);
    const UINT generic = generic_of(vk);
    if (generic == VK_SHIFT) {
        set(t, generic, t.down[VK_LSHIFT] || t.down[VK_RSHIFT]);
    } else if (generic == VK_CONTROL) {
        set(t, generic, t.down[VK_LCONTROL] || t.down[VK_RCONTROL]);
    } else if (generic == VK_MENU) {
        set(t, generic, t.down[VK_LMENU] || t.down[VK_RMENU]);
    }
}

void cursor_update(POINT screen) {
    KeyTable& t = table();
    std::lock_guard lock(t.mutex);
    t.cursor = screen;
}

} // namespace tw::user

using tw::user::table;

// High bit: down now; low bit: pressed since the previous call.
SHORT WINAPI tw::GetAsyncKeyState(int vk) {
    if (vk <= 0 || vk > 255) return 0;
    auto& t = table();
    std::lock_guard lock(t.mutex);
    const bool since = t.pressed_since_query[vk];
    t.pressed_since_query[vk] = false;
    return static_cast<SHORT>((t.down[vk] ? 0x8000 : 0) | (since ? 1 : 0));
}

// High bit: down now; low bit: toggled (odd number of presses so far).
SHORT WINAPI tw::GetKeyState(int vk) {
    if (vk <= 0 || vk > 255) return 0;
    auto& t = table();
    std::lock_guard lock(t.mutex);
    return static_cast<SHORT>((t.down[vk] ? 0x8000 : 0) | (t.toggled[vk] ? 1 : 0));
}

BOOL WINAPI tw::GetCursorPos(LPPOINT point) {
    if (point == NULL) return FALSE;
    auto& t = table();
    std::lock_guard lock(t.mutex);
    *point = t.cursor;
    return TRUE;
}
