// GetSystemMenu, AppendMenuA and the menu queries.
#include "user/backend_choice.h"
#include "user/system_menu.h"

#include "user/window.h"

#include "tw/kernel.h"
#include "tw/user.h"

#include <cstring>

namespace tw::user {

namespace {

// Sets the last error itself on a bad handle, so callers only return their own failure value.
Menu* menu_from(HMENU h) {
    Menu* m = handle_get<Menu>(h, ObjKind::Menu);
    if (!m) SetLastError(ERROR_INVALID_MENU_HANDLE);
    return m;
}

// The assignment replaces the whole list, so appended items go too. Once the menu has a handle,
// callers hold its lock.
void fill_defaults(std::vector<backend::MenuItem>& items) {
    items = {
        {MF_STRING, SC_RESTORE, "Restore"},   {MF_STRING, SC_MOVE, "Move"},
        {MF_STRING, SC_MINIMIZE, "Minimize"}, {MF_SEPARATOR, 0, ""},
        {MF_STRING, SC_CLOSE, "Close"},
    };
}

// Index of the item named by `item` (a position or an identifier).
int find_item(const Menu& m, UINT item, UINT flags) {
    // Positions count separators: in the default menu 3 is the separator and 4 is Close. A
    // negative position arrives as a huge unsigned value and gives -1.
    if (flags & MF_BYPOSITION) return item < m.items.size() ? static_cast<int>(item) : -1;
    // Separators carry identifier 0, so they are passed over lest a search for 0 find one. Among
    // duplicates the first wins.
    for (size_t i = 0; i < m.items.size(); ++i)
        if (!(m.items[i].flags & MF_SEPARATOR) && m.items[i].id == item) return static_cast<int>(i);
    return -1;
}

} // namespace

HMENU create_system_menu() {
    auto* m = new Menu;
    // No lock is needed here, since no handle to the menu exists yet.
    fill_defaults(m->items);
    return static_cast<HMENU>(handle_insert(m));
}

void reset_system_menu(HMENU h) {
    if (Menu* m = menu_from(h)) {
        std::lock_guard lock(m->m);
        fill_defaults(m->items);
    }
}

std::vector<backend::MenuItem> menu_items(HMENU h) {
    Menu* m = menu_from(h);
    if (!m) return {};
    std::lock_guard lock(m->m);
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // append.
    return m->items;
}

} // namespace tw::user

namespace tw::backend {

std::vector<MenuItem> system_menu_items(HWND hwnd) {
    user::Window* w = user::window_from(hwnd);
    if (!w || !w->system_menu) return {};
    return user::menu_items(w->system_menu);
}

} // namespace tw::backend

using namespace tw;
using namespace tw::user;

HMENU WINAPI tw::GetSystemMenu(HWND hwnd, BOOL revert) {
    Window* w = window_from(hwnd);
    if (!w) return nullptr;
    if (revert) {
        // The items are replaced inside the same menu, so handles given out earlier stay valid.
        // The result is null even when the reset worked.
        if (w->system_menu) reset_system_menu(w->system_menu);
        return nullptr;
    }
    return w->system_menu;
}

BOOL WINAPI tw::AppendMenuA(HMENU h, UINT flags, UINT_PTR id, LPCSTR text) {
    Menu* m = menu_from(h);
    if (!m) return FALSE;
    if (flags & MF_POPUP) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    backend::MenuItem item;
    item.flags = flags;
    // A separator's identifier and text are ignored, so its text may be null.
    item.id = (flags & MF_SEPARATOR) ? 0 : id;
    if (!(flags & MF_SEPARATOR)) {
        if (!text) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        item.text = text;
    }
    // The item is complete by now, so the lock covers only the insertion.
    std::lock_guard lock(m->m);
    m->items.push_back(std::move(item));
    return TRUE;
}

int WINAPI tw::GetMenuItemCount(HMENU h) {
    Menu* m = menu_from(h);
    if (!m) return -1;
    std::lock_guard lock(m->m);
    return static_cast<int>(m->items.size());
}

UINT WINAPI tw::GetMenuItemID(HMENU h, int pos) {
    Menu* m = menu_from(h);
    if (!m) return 0xFFFFFFFFu;
    std::lock_guard lock(m->m);
    // The sign is tested before the cast, which would turn -1 into a huge index. A separator's
    // position is valid and yields 0.
    if (pos < 0 || static_cast<size_t>(pos) >= m->items.size()) return 0xFFFFFFFFu;
    return static_cast<UINT>(m->items[pos].id);
}

int WINAPI tw::GetMenuStringA(HMENU h, UINT item, LPSTR out, int max, UINT flags) {
    Menu* m = menu_from(h);
    if (!m) return 0;
    std::lock_guard lock(m->m);
    int i = find_item(*m, item, flags);
    if (i < 0) return 0;
    // This reference holds only under the lock, as an append may move the items.
    const std::string& text = m->items[i].text;
    // Without a usable buffer the result is the full length, excluding the terminator.
    if (!out || max <= 0) return static_cast<int>(text.size());
    // One byte is kept for the terminator: "Minimize" with max 5 stores "Mini" and returns 4.
    size_t n = std::min(text.size(), static_cast<size_t>(max) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<int>(n);
}
