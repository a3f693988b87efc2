// Presentation, all of it: a window's paint from a page in one call
// (TwPresentPage) and the pages a window shows by itself (TwAttachPages and
// the calls on its set). Here the screen comes to show a page in place (a
// page flip) or takes a copy of its own, a paint copies a page whole, only
// what changed since the screen took it, or through a colour table, and the
// next paints are spaced.
#include "user/page_set.h"
#include "user/window.h"

#include "gdi/dc.h"

#include "tw/gdi.h"
#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <cstring>

namespace tw::user {

// ---- what changed on a page ------------------------------------------------

namespace {

// The least shift whose tiles cover `extent` in kTiles of them.
int tile_shift(int extent) {
    int shift = 0;
    while ((int64_t{PageDamage::kTiles} << shift) < extent)
        ++shift;
    return shift;
}

} // namespace

void PageDamage::set_size(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    shift_x_ = tile_shift(width_);
    shift_y_ = tile_shift(height_);
    clear();
}

void PageDamage::change(int ty, int tx0, int tx1, bool set) {
    for (int word = tx0 / 64; word <= tx1 / 64; ++word) {
        const int lo = std::max(tx0 - word * 64, 0), hi = std::min(tx1 - word * 64, 63);
        const uint64_t bits = ((uint64_t{2} << hi) - 1) & (~uint64_t{0} << lo);
        std::atomic<uint64_t>& w = rows_[ty][word];
        if (!set)
            w.fetch_and(~bits, std::memory_order_relaxed);
        else if ((w.load(std::memory_order_relaxed) & bits) != bits)
            w.fetch_or(bits, std::memory_order_relaxed);
    }
}

void PageDamage::mark(const RECT& r) {
    if (all_.load(std::memory_order_relaxed)) return;
    const LONG left = std::max<LONG>(r.left, 0), top = std::max<LONG>(r.top, 0);
    const LONG right = std::min<LONG>(r.right, width_), bottom = std::min<LONG>(r.bottom, height_);
    if (left >= right || top >= bottom) return;
    const int tx0 = left >> shift_x_, tx1 = (right - 1) >> shift_x_;
    for (int ty = top >> shift_y_, last = (bottom - 1) >> shift_y_; ty <= last; ++ty)
        change(ty, tx0, tx1, true);
}

void PageDamage::mark_all() {
    if (!all_.load(std::memory_order_relaxed)) all_.store(true, std::memory_order_relaxed);
}

void PageDamage::clear() {
    all_.store(false, std::memory_order_relaxed);
    for (auto& row : rows_)
        for (auto& word : row)
            word.store(0, std::memory_order_relaxed);
}

void PageDamage::clear_inside(const RECT& r) {
    if (width_ == 0 || height_ == 0) return;
    // Tiles at the right and bottom edges end with the page.
    const int64_t tile_w = int64_t{1} << shift_x_, tile_h = int64_t{1} << shift_y_;
    const int64_t tx0 = (std::max<int64_t>(r.left, 0) + tile_w - 1) >> shift_x_;
    const int64_t ty0 = (std::max<int64_t>(r.top, 0) + tile_h - 1) >> shift_y_;
    const int64_t tx1 =
        r.right >= width_ ? (width_ - 1) >> shift_x_ : (int64_t{r.right} >> shift_x_) - 1;
    const int64_t ty1 =
        r.bottom >= height_ ? (height_ - 1) >> shift_y_ : (int64_t{r.bottom} >> shift_y_) - 1;
    if (tx0 > tx1 || ty0 > ty1) return;
    // All of the page becomes its rows, less what is cleared.
    if (all_.exchange(false, std::memory_order_relaxed))
        for (auto& row : rows_)
            for (auto& word : row)
                word.store(~uint64_t{0}, std::memory_order_relaxed);
    for (int64_t ty = ty0; ty <= ty1; ++ty)
        change(static_cast<int>(ty), static_cast<int>(tx0), static_cast<int>(tx1), false);
}

namespace {

// ---- the screen showing a page in place ----------------------------------

// The screen shows `page`'s pixels in place from now on; with `instead_of`
// only when it shows that context's now. Pictures of the screen and paints
// wait meanwhile: none sees the switch half made.
bool show_in_place(Window& w, HDC page, HDC instead_of) {
    gdi::Dc* dc = gdi::dc_from(page);
    if (!dc || !dc->surface.pixels) return false;
    std::lock_guard lock(w.paint_mutex);
    if (!w.screen || (instead_of && w.in_place.load() != instead_of)) return false;
    if (w.in_place.load() == page) return true;
    if (!w.screen->show_in_place(dc->surface)) return false;
    w.in_place.store(page);
    return true;
}

// When the screen shows `page` (null: any context) in place, it takes a copy
// of its own and shows that from now on; the screen then holds that page
// whole. With pages, call under their present_lock.
bool keep_own_screen(Window& w, HDC page) {
    HDC shown;
    {
        std::lock_guard lock(w.paint_mutex);
        shown = w.in_place.load();
        if (!shown || (page && shown != page)) return false;
        if (w.screen) w.screen->show_own();
        w.in_place.store(nullptr);
    }
    if (TwPages* p = w.pages.get()) {
        const int count = p->count.load();
        const int n = int(std::find(p->dc, p->dc + count, shown) - p->dc);
        p->synced.store(n < count ? n : -1);
        p->synced_has_colors = false;
        p->damage.clear();
    }
    return true;
}

// ---- paints ----------------------------------------------------------------

bool covers_client(const Window& w, const RECT& r) {
    return r.left <= 0 && r.top <= 0 && r.right >= w.client_w && r.bottom >= w.client_h;
}

// All of the client area is to be painted.
bool whole_window(Window& w) {
    RECT update;
    return GetUpdateRect(w.self, &update, FALSE) && covers_client(w, update);
}

// How the screen shows `page` for this paint (before BeginPaint, which
// empties the update region): in place when it already does, or from now on
// for a paint of the whole window of a page the program does not draw on;
// otherwise from pixels of its own.
int choose_in_place(Window& w, HDC page, bool drawn_on) {
    if (show_in_place(w, page, page)) return TW_PRESENT_IN_PLACE;
    if (!drawn_on && whole_window(w) && show_in_place(w, page, nullptr)) return TW_PRESENT_IN_PLACE;
    return keep_own_screen(w, nullptr) ? TW_PRESENT_LEFT_PLACE : TW_PRESENT_COPIED;
}

bool same_colors(const TwPages& p, const COLORREF* table) {
    if (!table) return !p.synced_has_colors;
    return p.synced_has_colors && std::memcmp(p.synced_colors, table, sizeof p.synced_colors) == 0;
}

bool drawn_through_dcs(Window& w) {
    std::lock_guard lock(w.dcs_mutex);
    return !w.dcs.empty();
}

// A paint of `page` (number `index` of the window's pages, -1 for a context
// of the caller's), with the TW_PRESENT_ flags and colour table as for
// TwPresentPage. Pages the window knows the changes of are copied where they
// changed only, when the screen holds the rest of them already.
int present(Window& w, int index, HDC page, UINT flags, const COLORREF* table) {
    TwPages* pages = w.pages.get();
    std::unique_lock<std::mutex> hold;
    if (pages) hold = std::unique_lock(pages->present_lock);
    // A paint after the colours changed paints all of the window, so that no
    // picture of it mixes two palettes.
    if (pages && index >= 0 && table && !same_colors(*pages, table))
        InvalidateRect(w.self, nullptr, FALSE);
    const bool drawn_on = (flags & TW_PRESENT_DRAWN_ON) != 0;
    const int shown = table ? TW_PRESENT_COPIED : choose_in_place(w, page, drawn_on);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(w.self, &ps);
    const RECT paint = ps.rcPaint;
    int64_t copied = 0; // pixels
    if (shown != TW_PRESENT_IN_PLACE) {
        const auto copy = [&](const RECT& r) {
            copied += int64_t{r.right - r.left} * (r.bottom - r.top);
            if (table)
                TwCopyDeviceRectThroughTable(dc, &r, page, table);
            else
                TwCopyDeviceRect(dc, &r, page);
        };
        const bool held = pages && index >= 0 && pages->synced.load() == index &&
                          same_colors(*pages, table) && !drawn_through_dcs(w);
        if (held)
            pages->damage.each(paint, copy);
        else
            copy(paint);
        if (pages && index >= 0 && covers_client(w, paint)) {
            pages->synced.store(index);
            pages->synced_has_colors = table != nullptr;
            if (table) std::memcpy(pages->synced_colors, table, sizeof pages->synced_colors);
            pages->damage.clear();
        } else if (held) {
            pages->damage.clear_inside(paint);
        } else if (pages) {
            pages->synced.store(-1);
        }
    } else if (pages) {
        pages->synced.store(-1); // the screen is the page itself meanwhile
    }
    EndPaint(w.self, &ps);
    // A program drawing on the shown page waits for its paints, which take
    // the memory it draws in the more the more they copy: repaints of it
    // come four paint times apart, up to sixteen for a copy of all of it (a
    // page of 1920 x 1080 about a hundred times a second), partial ones
    // sixteen; a flipped page after one, a window's first frame at once.
    const int64_t area = std::max<int64_t>(1, int64_t{w.client_w} * w.client_h);
    const int drawn_on_spacing = 4 + static_cast<int>(12 * std::min(copied, area) / area);
    const int full = (flags & TW_PRESENT_FIRST_FRAME) ? 0 : drawn_on ? drawn_on_spacing : 1;
    TwSetPaintSpacing(w.self, full, 16);
    return shown;
}

// Drawing is about to change `page`, which the screen shows in place: the
// screen shows the shown page in place instead when that is another one
// that nothing draws on (it has been asked to repaint all of it since), and
// otherwise keeps a copy of its own.
[[gnu::noinline]] void leave_place(Window& w, TwPages& p, int page) {
    std::lock_guard hold(p.present_lock);
    const int shown = p.shown.load();
    if (shown != page && shown < p.count.load() && p.gates[shown].try_lock()) {
        const bool switched = show_in_place(w, p.dc[shown], p.dc[page]);
        p.gates[shown].unlock();
        if (switched) {
            p.synced.store(-1);
            return;
        }
    }
    keep_own_screen(w, p.dc[page]);
}

} // namespace

void paint_pages(Window& w) {
    TwPages& p = *w.pages;
    const int page = p.shown.load();
    if (page >= p.count.load()) {
        PAINTSTRUCT ps;
        BeginPaint(w.self, &ps);
        EndPaint(w.self, &ps);
        return;
    }
    // Only the shown page's lock is held: drawing on other pages goes on.
    std::lock_guard shown(p.gates[page]);
    const bool first_frame = !p.first_frame_shown;
    if (p.opened.load()) p.first_frame_shown = true;
    COLORREF colors[16];
    bool has_colors;
    {
        std::lock_guard lock(p.colors_lock);
        has_colors = p.has_colors;
        std::memcpy(colors, p.colors, sizeof colors);
    }
    const UINT flags = (p.drawn_on.load() == page ? TW_PRESENT_DRAWN_ON : 0u) |
                       (first_frame ? TW_PRESENT_FIRST_FRAME : 0u);
    present(w, page, p.dc[page], flags, has_colors ? colors : nullptr);
    // Colours given while this paint ran may have had their repaint taken by
    // it, with the old colours on the screen: ask for another.
    bool changed;
    {
        std::lock_guard lock(p.colors_lock);
        changed = p.has_colors != has_colors ||
                  (has_colors && std::memcmp(p.colors, colors, sizeof colors) != 0);
    }
    if (changed) InvalidateRect(w.self, nullptr, FALSE);
}

void screen_drawn_on(Window& w) {
    if (TwPages* p = w.pages.get()) {
        std::lock_guard hold(p->present_lock);
        p->synced.store(-1);
    }
}

} // namespace tw::user

using namespace tw;
using namespace tw::user;

int WINAPI tw::TwPresentPage(HWND hwnd, HDC page, UINT flags, const COLORREF* table) {
    Window* w = window_from(hwnd);
    if (!w) return TW_PRESENT_COPIED;
    return present(*w, -1, page, flags, table);
}

TwPages* WINAPI tw::TwAttachPages(HWND hwnd, const HDC* dcs, int count) {
    Window* w = window_from(hwnd);
    if (!w || count < 0 || count > TwPages::kMax || (count > 0 && !dcs)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!w->pages) {
        w->pages = std::make_unique<TwPages>();
        w->pages->window = w;
    }
    TwPages& p = *w->pages;
    std::lock_guard hold(p.present_lock);
    if (count == 0) keep_own_screen(*w, nullptr); // the pages are about to go
    for (int i = 0; i < count; ++i)
        p.dc[i] = dcs[i];
    p.damage.set_size(w->client_w, w->client_h);
    p.synced.store(-1);
    p.count.store(count);
    return &p;
}

void WINAPI tw::TwShowPage(TwPages* p, int shown, int drawn_on, UINT flags) {
    if (!p) return;
    if (shown >= 0 && shown < TwPages::kMax) p->shown.store(shown);
    p->drawn_on.store(drawn_on);
    if (flags & TW_PAGES_OPENED) p->opened.store(true);
}

void WINAPI tw::TwSetPageColors(TwPages* p, const COLORREF* table) {
    if (!p) return;
    std::lock_guard lock(p->colors_lock);
    p->has_colors = table != nullptr;
    if (table) std::memcpy(p->colors, table, sizeof p->colors);
}

BOOL WINAPI tw::TwLockPage(TwPages* p, int page) {
    if (!p || page < 0 || page >= p->count.load(std::memory_order_acquire)) return FALSE;
    p->gates[page].lock(); // waits while a paint shows this page
    if (p->window->in_place.load(std::memory_order_relaxed) == p->dc[page])
        leave_place(*p->window, *p, page);
    return TRUE;
}

void WINAPI tw::TwUnlockPage(TwPages* p, int page, const RECT* changed) {
    if (!p || page < 0 || page >= TwPages::kMax) return;
    if (p->synced.load(std::memory_order_relaxed) == page) {
        if (changed)
            p->damage.mark(*changed);
        else
            p->damage.mark_all();
    }
    p->gates[page].unlock();
}
