// RegisterClassExA, UnregisterClassA.
#include "user/window_class.h"

#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

namespace tw::user {

namespace {

struct Classes {
    std::mutex m;
    std::map<std::string, WindowClass> by_name; // lower-case names
    // Counts upwards only; unregistering a class does not give its atom back.
    ATOM next_atom = 0xC000;
};

Classes& classes() {
    static Classes* c = new Classes;
    return *c;
}

std::string key_of(const char* name) {
    std::string k(name);
    // The unsigned char parameter matters: tolower() is undefined for the negative values a signed
    // char yields above 127. "Button" and "BUTTON" both become "button".
    std::transform(k.begin(), k.end(), k.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

} // namespace

std::optional<WindowClass> find_class(LPCSTR name) {
    if (!name) return std::nullopt;
    Classes& c = classes();
    std::lock_guard lock(c.m);
    // Must come before key_of(): an atom is a small number in a pointer's place, and reading it as
    // a string would crash. The map is keyed by name, so an atom is found by a scan.
    if (IS_INTRESOURCE(name)) {
        auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(name));
        for (auto& [k, wc] : c.by_name)
            if (wc.atom == atom) return wc;
        return std::nullopt;
    }
    auto it = c.by_name.find(key_of(name));
    if (it == c.by_name.end()) return std::nullopt;
    // A copy made under the lock, so the caller can go on using it after the class is
    // unregistered.
    return it->second;
}

} // namespace tw::user

using namespace tw::user;

ATOM WINAPI tw::RegisterClassExA(const WNDCLASSEXA* wc) {
    // cbSize is 48 in programs written for 32-bit hosts.
    if (!wc || (wc->cbSize != sizeof(WNDCLASSEXA) && wc->cbSize != 48) || !wc->lpfnWndProc ||
        !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    Classes& c = classes();
    std::lock_guard lock(c.m);
    std::string key = key_of(wc->lpszClassName);
    if (c.by_name.count(key)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    if (c.next_atom == 0xFFFF) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    WindowClass cls;
    cls.name = wc->lpszClassName;
    cls.atom = c.next_atom++;
    cls.style = wc->style;
    cls.proc = wc->lpfnWndProc;
    cls.instance = wc->hInstance;
    cls.cursor = wc->hCursor;
    cls.background = wc->hbrBackground;
    c.by_name.emplace(key, cls);
    return cls.atom;
}

BOOL WINAPI tw::UnregisterClassA(LPCSTR name, HINSTANCE) {
    if (!name || IS_INTRESOURCE(name)) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    Classes& c = classes();
    std::lock_guard lock(c.m);
    if (!c.by_name.erase(key_of(name))) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    return TRUE;
}
