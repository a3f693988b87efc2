// Handle table shared by every module of the platform.
//
// Every handle names an Object with a kind tag. Handles are opaque values
// (slot index and generation), never raw pointers, so a stale or foreign
// handle is detected instead of dereferenced.
#pragma once

#include <cstdint>

namespace tw {

enum class ObjKind : uint8_t {
    None,
    Thread,
    Event,
    Mutex,
    Window,
    Dc,
    Pen,
    Brush,
    Font,
    Bitmap,
    Region,
    Palette,
    Menu,
    Cursor,
    Memory, // global / local memory blocks
    File,
    Count
};

const char* obj_kind_name(ObjKind kind);

struct Object {
    explicit Object(ObjKind k) : kind(k) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    const ObjKind kind;
    // Set for stock objects: deleting them does nothing.
    bool stock = false;
};

// Enters `obj` in the table (the table owns it) and returns its handle.
void* handle_insert(Object* obj);

// The object named by `h` if it is live and of kind `kind` (any kind for
// ObjKind::None); otherwise null, with the last error set to
// ERROR_INVALID_HANDLE. Lock-free; the caller must not race a delete of the
// same handle (the library's own locks see to that).
Object* handle_lookup(const void* h, ObjKind kind);

template <class T> T* handle_get(const void* h, ObjKind kind) {
    return static_cast<T*>(handle_lookup(h, kind));
}

// Removes `h` from the table and deletes its object. False (last error set)
// when `h` is not live.
bool handle_erase(const void* h);

// Removes `h` from the table without deleting the object; returns it, or
// null. For objects whose lifetime is shared (threads, events).
Object* handle_detach(const void* h);

// Live objects per kind, counted at insert and erase/detach.
long handle_live_count(ObjKind kind);

} // namespace tw
