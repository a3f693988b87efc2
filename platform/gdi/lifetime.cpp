// Live contexts and deferred deletion of objects that are still selected.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace tw::gdi {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<Dc*> dcs;
    std::vector<HGDIOBJ> pending; // deleted while selected
    // Follows pending.size() so that gdi_released can leave without taking the mutex when nothing
    // waits.
    std::atomic<size_t> pending_count{0};
};

Registry& registry() {
    static Registry* r = new Registry; // outlives every static destructor
    return *r;
}

// Call with r.mutex held: both the list of contexts and their selected handles change under it.
bool selected_anywhere(const Registry& r, HGDIOBJ h) {
    for (const Dc* dc : r.dcs) {
        if (dc->pen == h || dc->brush == h || dc->font == h || dc->bitmap == h || dc->palette == h)
            return true;
    }
    return false;
}

} // namespace

std::mutex& selection_mutex() {
    return registry().mutex;
}

void dc_register(Dc* dc) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.dcs.push_back(dc);
}

void dc_unregister(Dc* dc) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::erase(r.dcs, dc);
}

bool gdi_delete(HGDIOBJ h) {
    Object* obj = handle_lookup(h, ObjKind::None);
    if (!obj) return false;
    if (obj->stock) return true;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (selected_anywhere(r, h)) {
        // A repeated delete must not queue the handle twice, since gdi_released removes one entry
        // and the other would outlive the object.
        if (std::find(r.pending.begin(), r.pending.end(), h) == r.pending.end()) {
            r.pending.push_back(h);
            r.pending_count.store(r.pending.size(), std::memory_order_release);
        }
        return true;
    }
    return handle_erase(h);
}

// Call after the context's own handle has been replaced, or the search still finds it and the
// object stays pending. The caller must have let go of selection_mutex(), because this locks the
// same non-recursive mutex.
void gdi_released(HGDIOBJ h) {
    Registry& r = registry();
    if (!h || r.pending_count.load(std::memory_order_acquire) == 0) return;
    std::lock_guard lock(r.mutex);
    auto it = std::find(r.pending.begin(), r.pending.end(), h);
    // Another context may still have it selected; the entry then waits for that one's release.
    if (it == r.pending.end() || selected_anywhere(r, h)) return;
    r.pending.erase(it);
    r.pending_count.store(r.pending.size(), std::memory_order_release);
    handle_erase(h);
}

} // namespace tw::gdi
