// LoadCursorA, LoadIconA, SetCursor: the platform's stock cursors and icons.
#include "kernel/object.h"

#include "tw/kernel.h"
#include "tw/user.h"

#include <atomic>
#include <map>
#include <mutex>

namespace {

struct Cursor final : tw::Object {
    explicit Cursor(ULONG_PTR i) : Object(tw::ObjKind::Cursor), id(i) { stock = true; }
    const ULONG_PTR id;
};

std::mutex stock_mutex;
std::atomic<HCURSOR> current_cursor{nullptr};

// One stock object per resource number.
void* stock(std::map<ULONG_PTR, void*>& table, LPCSTR name) {
    // A resource number travels as a pointer value that fits in 16 bits. Anything larger is a real
    // string, and no cursor or icon is found by name.
    if (!IS_INTRESOURCE(name)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    auto id = reinterpret_cast<ULONG_PTR>(name);
    std::lock_guard lock(stock_mutex);
    // Indexing adds a null entry for a new number, and the reference lets the new handle be stored
    // without a second lookup. Later calls with that number get the same handle.
    void*& h = table[id];
    if (!h) h = tw::handle_insert(new Cursor(id));
    return h;
}

} // namespace

HCURSOR WINAPI tw::LoadCursorA(HINSTANCE instance, LPCSTR name) {
    static auto* cursors = new std::map<ULONG_PTR, void*>;
    if (instance) {
        // Programs carry no cursor resources here.
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HCURSOR>(stock(*cursors, name));
}

HICON WINAPI tw::LoadIconA(HINSTANCE instance, LPCSTR name) {
    // A table apart from the cursors', so one number used for both gives two distinct objects.
    // stock() guards both tables with the one mutex.
    static auto* icons = new std::map<ULONG_PTR, void*>;
    if (instance) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    return static_cast<HICON>(stock(*icons, name));
}

HCURSOR WINAPI tw::SetCursor(HCURSOR cursor) {
    // Swapping in one atomic step gives each of two racing callers the cursor it really replaced.
    return current_cursor.exchange(cursor);
}
