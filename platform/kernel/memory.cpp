// Local and global memory blocks.
//
// Fixed blocks (LocalAlloc, GlobalAlloc without GMEM_MOVEABLE) are their own
// address, registered so that freeing a wrong pointer fails instead of
// corrupting the heap. Moveable global blocks are handles; locking one gives
// its address.
#include "kernel/object.h"

#include "tw/kernel.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace {

// Larger requests fail up front instead of reaching the allocator (16 GB;
// 1 GB with 32-bit pointers).
constexpr uint64_t kMaxBlock = sizeof(size_t) >= 8 ? uint64_t{1} << 34 : uint64_t{1} << 30;

// Registry of live fixed blocks: address to requested size, guarded by the mutex. Being listed
// here is what makes a value a fixed block in the functions below.
struct FixedBlocks {
    std::mutex mutex;
    std::unordered_map<void*, size_t> sizes;
};

// Never destroyed, so blocks can still be freed from static destructors.
FixedBlocks& fixed_blocks() {
    static FixedBlocks* b = new FixedBlocks;
    return *b;
}

void* allocate(size_t bytes, bool zero) {
    if (bytes > kMaxBlock) return nullptr;
    // A zero-byte request still takes one byte, because malloc(0) may return null and null here
    // means failure.
    size_t n = bytes ? bytes : 1;
    return zero ? std::calloc(n, 1) : std::malloc(n);
}

void* fixed_alloc(size_t bytes, bool zero) {
    void* p = allocate(bytes, zero);
    if (!p) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    FixedBlocks& b = fixed_blocks();
    std::lock_guard lock(b.mutex);
    // Records the size asked for, so GlobalSize of a zero-byte block answers 0, not 1.
    b.sizes.emplace(p, bytes);
    return p;
}

// Size of a fixed block, or false when `p` is not one.
bool fixed_size(void* p, size_t& size) {
    FixedBlocks& b = fixed_blocks();
    std::lock_guard lock(b.mutex);
    auto it = b.sizes.find(p);
    if (it == b.sizes.end()) return false;
    size = it->second;
    return true;
}

// False when `p` is not listed, which also catches a second free of the same block.
bool fixed_free(void* p) {
    FixedBlocks& b = fixed_blocks();
    {
        std::lock_guard lock(b.mutex);
        // The entry must go before the memory does: once freed, the address may be handed to
        // another thread, whose emplace would find the old entry and keep its size.
        if (!b.sizes.erase(p)) return false;
    }
    std::free(p);
    return true;
}

// A moveable block: the handle stays the same while `data` may change, and the destructor frees
// the memory when the handle is erased. `locks` counts the GlobalLock calls not yet undone.
struct MovableBlock final : tw::Object {
    MovableBlock() : Object(tw::ObjKind::Memory) {}
    ~MovableBlock() override { std::free(data); }
    void* data = nullptr;
    size_t size = 0;
    unsigned locks = 0;
};

MovableBlock* movable(HGLOBAL h) {
    return tw::handle_get<MovableBlock>(h, tw::ObjKind::Memory);
}

} // namespace

HLOCAL WINAPI LocalAlloc(UINT flags, size_t bytes) {
    return fixed_alloc(bytes, flags & LMEM_ZEROINIT);
}

HLOCAL WINAPI LocalFree(HLOCAL h) {
    // Null means success, and a null handle counts as already freed; a failure returns the handle
    // itself.
    if (!h || fixed_free(h)) return nullptr;
    SetLastError(ERROR_INVALID_HANDLE);
    return h;
}

HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes) {
    const bool zero = flags & GMEM_ZEROINIT;
    if (!(flags & GMEM_MOVEABLE)) return fixed_alloc(bytes, zero);
    void* data = allocate(bytes, zero);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* block = new MovableBlock;
    block->data = data;
    block->size = bytes;
    // If the table is full, handle_insert deletes the block and with it `data`.
    return tw::handle_insert(block);
}

// Resizes either sort of block, looking in the fixed registry first. On failure the old block
// stays valid and unchanged. A fixed block's address is its handle, so callers must go on with the
// returned value; a moveable block keeps its handle.
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL h, size_t bytes, UINT flags) {
    const bool zero = flags & GMEM_ZEROINIT;
    size_t old_size;
    if (fixed_size(h, old_size)) {
        // A fixed block moves only when allowed to.
        if (bytes > old_size && !(flags & GMEM_MOVEABLE)) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        void* p = fixed_alloc(bytes, false);
        if (!p) return nullptr;
        // Copies the smaller of the two sizes. Growing from 100 to 150 bytes copies 100, and with
        // GMEM_ZEROINIT the 50 bytes from offset 100 are cleared.
        std::memcpy(p, h, bytes < old_size ? bytes : old_size);
        if (zero && bytes > old_size)
            std::memset(static_cast<char*>(p) + old_size, 0, bytes - old_size);
        fixed_free(h);
        return p;
    }
    MovableBlock* block = movable(h);
    if (!block) return nullptr;
    if (block->locks > 0 && bytes > block->size && !(flags & GMEM_MOVEABLE)) {
        // A locked block cannot move: its address is in use.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (bytes > kMaxBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // One byte stands in for zero, since realloc to size 0 may free the block and return null.
    void* data = std::realloc(block->data, bytes ? bytes : 1);
    if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (zero && bytes > block->size)
        std::memset(static_cast<char*>(data) + block->size, 0, bytes - block->size);
    block->data = data;
    block->size = bytes;
    return h;
}

LPVOID WINAPI GlobalLock(HGLOBAL h) {
    size_t size;
    // A fixed block is its own address, so it needs no lock count.
    if (fixed_size(h, size)) return h;
    MovableBlock* block = movable(h);
    if (!block) return nullptr;
    ++block->locks;
    return block->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL h) {
    size_t size;
    if (fixed_size(h, size)) return FALSE;
    MovableBlock* block = movable(h);
    if (!block) return FALSE;
    if (block->locks == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    // FALSE has two meanings: dropping the last lock returns it with NO_ERROR, a failure with an
    // error code. After two locks the first unlock gives TRUE, the second FALSE.
    if (--block->locks > 0) return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
}

size_t WINAPI GlobalSize(HGLOBAL h) {
    size_t size;
    if (fixed_size(h, size)) return size;
    MovableBlock* block = movable(h);
    return block ? block->size : 0;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL h) {
    if (!h || fixed_free(h)) return nullptr;
    // The kind is checked first, because handle_erase would delete an object of any kind, such as
    // a file.
    if (tw::handle_lookup(h, tw::ObjKind::Memory) && tw::handle_erase(h)) return nullptr;
    SetLastError(ERROR_INVALID_HANDLE);
    return h;
}
