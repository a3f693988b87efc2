// Handle table: a chunked array of slots that never moves, so lookups need no
// lock. A handle is (generation << kIndexBits) | (slot index + 1); erasing a
// handle bumps its slot's generation, so stale handles no longer match.
#include "kernel/object.h"

#include "tw/kernel.h"

#include <array>
#include <atomic>
#include <mutex>
#include <vector>

namespace tw {

// Constant-initialised to null pointers, so a lookup made during static initialisation finds an
// empty table and simply fails.
constinit std::atomic<handle_table::Slot*> handle_table::chunks[handle_table::kMaxChunks] = {};

Object* handle_table::lookup_failed() {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

namespace {

using namespace handle_table;

// Bookkeeping for inserting and removing; handle_lookup reads only the chunks and never takes the
// mutex.
struct Table {
    std::atomic<Slot*>* chunks = handle_table::chunks;
    std::mutex mutex; // guards allocation and the free list
    std::vector<uint32_t> free_slots;
    uint32_t used = 0; // slots handed out at least once
};

// Never destroyed: objects may be erased from static destructors and from
// threads that outlive main.
Table& table() {
    static Table* t = new Table;
    return *t;
}

// Constant-initialised, so counting needs no guard.
constinit std::array<std::atomic<long>, static_cast<size_t>(ObjKind::Count)> live{};

// Null while the chunk has not been made. The acquire pairs with the release store in
// handle_insert, so a visible chunk has its slots constructed.
Slot* slot_at(Table& t, uint32_t index) {
    Slot* chunk = t.chunks[index >> kChunkBits].load(std::memory_order_acquire);
    return chunk ? &chunk[index & (kChunkSize - 1)] : nullptr;
}

struct Decoded {
    uint32_t index;
    uint32_t generation;
};

// Splits a handle into slot index and generation. A low part of 0 (the null handle) or one beyond
// the table, as in INVALID_HANDLE_VALUE, is refused, which keeps the index within `chunks`.
bool decode(const void* h, Decoded& d) {
    const auto v = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(h));
    const uint64_t low = v & ((uint64_t{1} << kIndexBits) - 1);
    if (low == 0 || low > uint64_t{kChunkSize} * kMaxChunks) return false;
    d.index = static_cast<uint32_t>(low - 1);
    d.generation = static_cast<uint32_t>(v >> kIndexBits);
    return true;
}

// The + 1 keeps a handle from ever being null. With 64-bit pointers, index 5 and generation 1 give
// 0x100000006, which decode turns back into 5 and 1.
void* encode(uint32_t index, uint32_t generation) {
    const uint64_t v = (static_cast<uint64_t>(generation) << kIndexBits) | (uint64_t{index} + 1);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(v));
}

// The slot of `d` while its generation matches, or null.
Slot* live_slot(Table& t, const Decoded& d) {
    Slot* s = slot_at(t, d.index);
    if (!s || s->generation.load(std::memory_order_acquire) != d.generation) return nullptr;
    return s;
}

// Removes the object from its slot and passes ownership to the caller, or returns null without
// setting the last error. Check and removal happen under one lock, so of two threads erasing the
// same handle only one gets the object.
Object* take(const void* h) {
    Table& t = table();
    Decoded d;
    if (!decode(h, d)) return nullptr;
    std::lock_guard lock(t.mutex);
    Slot* s = live_slot(t, d);
    if (!s) return nullptr;
    Object* obj = s->object.load(std::memory_order_relaxed);
    if (!obj) return nullptr;
    s->object.store(nullptr, std::memory_order_relaxed);
    // All ones would make INVALID_HANDLE_VALUE of the last slot.
    uint32_t next = (d.generation + 1) & kGenerationMask;
    // Generations run from 1 to one below the mask. With 32-bit pointers 0xFFE is followed by 1,
    // so a slot's handles repeat after 4094 removals.
    if (next == 0 || next == kGenerationMask) next = 1;
    // The generation changes before the slot can be reused, so a lookup that meets the next object
    // through an old handle fails its second generation check.
    s->generation.store(next, std::memory_order_release);
    t.free_slots.push_back(d.index);
    live[static_cast<size_t>(obj->kind)].fetch_sub(1, std::memory_order_relaxed);
    return obj;
}

} // namespace

// Returns string literals; Count and values outside the enum end up as "unknown".
const char* obj_kind_name(ObjKind kind) {
    switch (kind) {
    case ObjKind::None:
        return "none";
    case ObjKind::Thread:
        return "thread";
    case ObjKind::Event:
        return "event";
    case ObjKind::Mutex:
        return "mutex";
    case ObjKind::Window:
        return "window";
    case ObjKind::Dc:
        return "dc";
    case ObjKind::Pen:
        return "pen";
    case ObjKind::Brush:
        return "brush";
    case ObjKind::Font:
        return "font";
    case ObjKind::Bitmap:
        return "bitmap";
    case ObjKind::Region:
        return "region";
    case ObjKind::Palette:
        return "palette";
    case ObjKind::Menu:
        return "menu";
    case ObjKind::Cursor:
        return "cursor";
    case ObjKind::Memory:
        return "memory";
    case ObjKind::File:
        return "file";
    case ObjKind::Count:
        break;
    }
    return "unknown";
}

// Takes ownership at once: when the table is full the object is deleted, so callers must not touch
// `obj` after a null result. Freed slots are reused, last freed first, before a new one is taken.
void* handle_insert(Object* obj) {
    if (!obj) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Table& t = table();
    std::lock_guard lock(t.mutex);
    uint32_t index;
    if (!t.free_slots.empty()) {
        index = t.free_slots.back();
        t.free_slots.pop_back();
    } else {
        if (t.used >= kChunkSize * kMaxChunks) {
            delete obj;
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        index = t.used++;
        // A chunk is made when its first slot is needed: index 4096 is slot 0 of chunk 1.
        auto& chunk = t.chunks[index >> kChunkBits];
        if (!chunk.load(std::memory_order_relaxed))
            chunk.store(new Slot[kChunkSize], std::memory_order_release);
    }
    Slot* s = slot_at(t, index);
    s->object.store(obj, std::memory_order_release);
    live[static_cast<size_t>(obj->kind)].fetch_add(1, std::memory_order_relaxed);
    // A reused slot carries the generation set by take, so the new handle differs from the one
    // just erased.
    return encode(index, s->generation.load(std::memory_order_relaxed));
}

bool handle_erase(const void* h) {
    Object* obj = take(h);
    if (!obj) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // Deleted after take has released the mutex, so a destructor may erase other handles without
    // deadlocking.
    delete obj;
    return true;
}

// The caller owns the returned object and must see to its deletion; the handle is dead from here
// on, and the object no longer counts as live.
Object* handle_detach(const void* h) {
    Object* obj = take(h);
    if (!obj) SetLastError(ERROR_INVALID_HANDLE);
    return obj;
}

long handle_live_count(ObjKind kind) {
    auto i = static_cast<size_t>(kind);
    if (i >= static_cast<size_t>(ObjKind::Count)) return 0;
    // A relaxed read, so the count is a snapshot that other threads may already have changed.
    return live[i].load(std::memory_order_relaxed);
}

} // namespace tw
