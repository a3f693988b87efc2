// GetMessageA and PeekMessageA: sent messages first, then posted messages
// and input, then the quit message, then paints.
#include "user/key_record.h"
#include "user/metrics.h"
#include "user/window.h"

#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace tw::user {

KeyRecord& last_key() {
    thread_local KeyRecord k;
    return k;
}

namespace {

// Paints are paced by what they cost: after a paint the window thread waits
// a multiple of that paint's time (plus a little for the message itself)
// before the next paint of the same window, so that painting takes a bounded
// share of its time however fast a program asks for it. A window whose last
// paint is that long past is painted at once. The multiples are the
// window's (TwSetPaintSpacing): one for a paint of the whole client area,
// one for any other paint (1 and 16 unless set; the BGI window sets them
// from which page is shown and drawn on).
constexpr auto kPaintOverhead = std::chrono::microseconds(20);

bool in_range(UINT message, UINT lo, UINT hi) {
    return (lo == 0 && hi == 0) || (message >= lo && message <= hi);
}

bool matches(const MSG& m, HWND filter, UINT lo, UINT hi) {
    if (filter == reinterpret_cast<HWND>(static_cast<intptr_t>(-1))) {
        if (m.hwnd) return false;
    } else if (filter && m.hwnd != filter) {
        return false;
    }
    return in_range(m.message, lo, hi);
}

UINT button_message(backend::Button b, UINT left) {
    switch (b) {
    case backend::Button::Left:
        return left;
    case backend::Button::Right:
        return left + 3;
    case backend::Button::Middle:
        return left + 6;
    }
    return left;
}

// Turns a raw button event into its message on the window's thread: hit
// test, then double-click synthesis for classes that ask for it.
void cook_button(QueuedMessage& qm) {
    MSG& m = qm.msg;
    Window* w = window_from(m.hwnd);
    const int x = GET_X_LPARAM(m.lParam), y = GET_Y_LPARAM(m.lParam);
    if (qm.raw == Raw::ButtonUp || !w) {
        m.message = button_message(qm.button, WM_LBUTTONUP);
        return;
    }
    const LRESULT hit = call_proc(*w, WM_NCHITTEST, 0, MAKELPARAM(m.pt.x, m.pt.y));
    if (hit != HTCLIENT) {
        w->last_button = -1;
        m.message = button_message(qm.button, WM_NCLBUTTONDOWN);
        m.wParam = static_cast<WPARAM>(hit);
        m.lParam = MAKELPARAM(m.pt.x, m.pt.y);
        return;
    }
    const int b = static_cast<int>(qm.button);
    const bool dbl = (w->class_style & CS_DBLCLKS) && w->last_button == b &&
                     m.time - w->last_down_time <= GetDoubleClickTime() &&
                     std::abs(x - w->last_down_x) <= kDoubleClickWidth / 2 &&
                     std::abs(y - w->last_down_y) <= kDoubleClickHeight / 2;
    if (dbl) {
        m.message = button_message(qm.button, WM_LBUTTONDBLCLK);
        w->last_button = -1; // a third press starts over
    } else {
        m.message = button_message(qm.button, WM_LBUTTONDOWN);
        w->last_button = b;
        w->last_down_time = m.time;
        w->last_down_x = x;
        w->last_down_y = y;
    }
}

// A window of this thread that needs painting and passes the filter; `full`
// tells whether all of its client area is to be painted.
HWND dirty_window(ThreadQueue& q, HWND filter, bool& full) {
    for (HWND h : q.windows) {
        if (filter && h != filter) continue;
        Window* w = window_from(h);
        if (!w) continue;
        std::lock_guard region(w->update_lock);
        if (!w->dirty) continue;
        const RECT c = w->client_rect(), &u = w->update;
        full = u.left <= c.left && u.top <= c.top && u.right >= c.right && u.bottom >= c.bottom;
        return h;
    }
    return nullptr;
}

// When the next paint of `w` may come.
std::chrono::steady_clock::time_point paint_due(const Window& w, bool full) {
    const int spacing = full ? w.full_paint_spacing.load(std::memory_order_relaxed)
                             : w.partial_paint_spacing.load(std::memory_order_relaxed);
    const auto due = w.paint_ended + spacing * (w.paint_cost + kPaintOverhead);
    // A window procedure that left its last paint unpainted is not asked
    // again at once.
    if (w.last_paint > w.paint_ended)
        return std::max(due, w.last_paint + std::chrono::milliseconds(1));
    return due;
}

bool retrieve(MSG* out, HWND filter, UINT lo, UINT hi, bool remove, bool block) {
    ThreadQueue& q = this_queue();
    for (;;) {
        if (q.connection) q.connection->pump();
        handle_sent_messages(q);
        QueuedMessage qm;
        bool found = false, check_paint = false;
        {
            std::unique_lock lock(q.m);
            if (!q.sent.empty()) continue;
            for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
                if (!matches(it->msg, filter, lo, hi)) continue;
                qm = *it;
                if (remove) q.posted.erase(it);
                found = true;
                break;
            }
            if (!found && q.quit && in_range(WM_QUIT, lo, hi)) {
                qm = QueuedMessage{};
                qm.msg.message = WM_QUIT;
                qm.msg.wParam = static_cast<WPARAM>(q.quit_code);
                qm.msg.time = GetTickCount();
                if (remove) q.quit = false;
                found = true;
            }
            if (!found && q.dirty_windows > 0 && in_range(WM_PAINT, lo, hi)) check_paint = true;
            if (!found && !check_paint) {
                if (!block) return false;
                q.sleeping = true;
                q.idle_cv.notify_all();
            }
        }
        if (found) {
            if (qm.raw != Raw::None) {
                if (remove)
                    cook_button(qm);
                else
                    qm.msg.message = button_message(
                        qm.button, qm.raw == Raw::ButtonUp ? WM_LBUTTONUP : WM_LBUTTONDOWN);
            }
            *out = qm.msg;
            if (remove && (qm.msg.message == WM_KEYDOWN || qm.msg.message == WM_SYSKEYDOWN))
                last_key() = KeyRecord{qm.msg, qm.ch, true};
            return true;
        }
        if (check_paint) {
            bool full = false;
            if (HWND h = dirty_window(q, filter, full)) {
                Window* w = window_from(h);
                const auto now = std::chrono::steady_clock::now();
                const auto due = w ? paint_due(*w, full) : now;
                if (block && now < due) {
                    // Too soon after the last paint: wait for the rest of the
                    // interval while staying responsive to every other message
                    // (a wait under a millisecond is short enough to sleep).
                    if (due - now < std::chrono::milliseconds(1)) {
                        std::this_thread::sleep_for(due - now);
                        continue;
                    }
                    auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now);
                    {
                        std::lock_guard lock(q.m);
                        if (!q.posted.empty() || !q.sent.empty() || q.quit) continue;
                        q.sleeping = true;
                    }
                    q.sleep(static_cast<int>(left.count()), true);
                    continue;
                }
                if (w && remove) w->last_paint = now;
                *out = MSG{};
                out->hwnd = h;
                out->message = WM_PAINT;
                out->time = GetTickCount();
                return true;
            }
            if (!block) return false;
            std::lock_guard lock(q.m);
            if (!q.posted.empty() || !q.sent.empty() || q.quit) continue;
            q.sleeping = true;
            q.idle_cv.notify_all();
        }
        q.sleep(-1, true);
    }
}

} // namespace

} // namespace tw::user

using namespace tw::user;

BOOL WINAPI tw::GetMessageA(LPMSG msg, HWND hwnd, UINT lo, UINT hi) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    retrieve(msg, hwnd, lo, hi, true, true);
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL WINAPI tw::TwSetPaintSpacing(HWND hwnd, int full, int partial) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    w->full_paint_spacing.store(std::clamp(full, 0, 1000), std::memory_order_relaxed);
    w->partial_paint_spacing.store(std::clamp(partial, 0, 1000), std::memory_order_relaxed);
    return TRUE;
}

BOOL WINAPI tw::PeekMessageA(LPMSG msg, HWND hwnd, UINT lo, UINT hi, UINT flags) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return retrieve(msg, hwnd, lo, hi, (flags & PM_REMOVE) != 0, false) ? TRUE : FALSE;
}
