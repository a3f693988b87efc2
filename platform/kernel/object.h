// Handle table shared by every module of the platform.
//
// Every handle names an Object with a kind tag. Handles are opaque values
// (slot index and generation), never raw pointers, so a stale or foreign
// handle is detected instead of dereferenced.
#pragma once

#include <atomic>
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

// The table's slots, for the inline lookup below: chunks of slots that never
// move once made. A handle is (generation << kIndexBits) | (slot index + 1):
// with 64-bit pointers 32 bits each; with 32-bit pointers 20 bits of index
// (1 M live objects) and 12 of generation.
namespace handle_table {
constexpr bool kWide = sizeof(void*) >= 8;
constexpr unsigned kIndexBits = kWide ? 32 : 20;
constexpr uint32_t kGenerationMask = kWide ? 0xFFFFFFFFu : 0xFFFu;
constexpr uint32_t kChunkBits = 12;
constexpr uint32_t kChunkSize = 1u << kChunkBits;
constexpr uint32_t kMaxChunks = kWide ? 4096 : 255; // 16 M (1 M) live objects at most
struct Slot {
    std::atomic<uint32_t> generation{1};
    std::atomic<Object*> object{nullptr};
};
extern std::atomic<Slot*> chunks[kMaxChunks];
// Sets ERROR_INVALID_HANDLE and answers null.
Object* lookup_failed();
} // namespace handle_table

// The object named by `h` if it is live and of kind `kind` (any kind for
// ObjKind::None); otherwise null, with the last error set to
// ERROR_INVALID_HANDLE. Lock-free; the caller must not race a delete of the
// same handle (the library's own locks see to that).
inline Object* handle_lookup(const void* h, ObjKind kind) {
    using namespace handle_table;
    const auto v = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h));
    const uint64_t low = v & ((uint64_t{1} << kIndexBits) - 1);
    if (low - 1 < uint64_t{kChunkSize} * kMaxChunks) { // low is 1 .. the table size
        const auto index = static_cast<uint32_t>(low - 1);
        const auto generation = static_cast<uint32_t>(v >> kIndexBits);
        if (Slot* chunk = chunks[index >> kChunkBits].load(std::memory_order_acquire)) {
            Slot& s = chunk[index & (kChunkSize - 1)];
            if (s.generation.load(std::memory_order_acquire) == generation) {
                Object* obj = s.object.load(std::memory_order_acquire);
                // A second look at the generation rules out an object that
                // replaced ours after an erase.
                if (obj && s.generation.load(std::memory_order_relaxed) == generation &&
                    (kind == ObjKind::None || obj->kind == kind))
                    return obj;
            }
        }
    }
    return lookup_failed();
}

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
