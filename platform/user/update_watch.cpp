// TwWatchUpdate, TwUpdatePending, TwReleaseUpdateWatch: the lock-free test
// of a window's pending update rectangle for drawing threads.
#include "user/invalidation_observer.h"
#include "user/window.h"

#include "tw/user.h"

namespace tw::user {

void release_update_watch(TwUpdateWatch* watch) {
    if (watch != nullptr && watch->references.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete watch;
}

} // namespace tw::user

using namespace tw;

TwUpdateWatch* WINAPI tw::TwWatchUpdate(HWND hwnd) {
    user::Window* w = user::window_from(hwnd);
    if (!w) return nullptr;
    w->update_watch->references.fetch_add(1, std::memory_order_relaxed);
    return w->update_watch;
}

BOOL WINAPI tw::TwUpdatePending(const TwUpdateWatch* watch, const RECT* rect) {
    if (watch == nullptr || rect == nullptr ||
        user::invalidation_observer.load(std::memory_order_relaxed) != nullptr)
        return FALSE;
    return watch->seen.contains(*rect) ? TRUE : FALSE;
}

void WINAPI tw::TwReleaseUpdateWatch(TwUpdateWatch* watch) {
    user::release_update_watch(watch);
}
