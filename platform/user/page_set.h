// The pages a window shows (TwAttachPages): their locks, which one is shown
// and drawn on, the colours pages of colour numbers are shown through, and
// what the screen holds of them, so that a paint copies only what changed.
#pragma once

#include "user/page_gate.h"
#include "tw/types.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace tw::user {

// The parts of a page changed since the screen last took them: a grid of at
// most 128 x 128 tiles over the page, one bit a tile; tiles are a power of
// two wide and high, the least that covers the page (16 x 16 at 1920 x
// 1080). Marks may come from
// another thread than the one that reads and clears them, so the words are
// atomic; a mark that races a clear may survive it, which only costs a copy.
class PageDamage {
  public:
    static constexpr int kTiles = 128;
    static constexpr int kWords = kTiles / 64; // a row's

    void set_size(int width, int height);
    void mark(const RECT& r);
    void mark_all();
    void clear();
    // Clears the tiles that lie wholly inside `r`.
    void clear_inside(const RECT& r);
    // Calls f(rect) for the changed parts of `within`, a run of tiles of one
    // tile row at a time, each cut to `within`.
    template <class F> void each(const RECT& within, F f) const;

  private:
    int width_ = 0, height_ = 0, shift_x_ = 0, shift_y_ = 0; // tiles of 1 << shift
    // All of the page, marked in one store: the unlock of an operation that
    // does not say what it changed is as cheap as one that does.
    std::atomic<bool> all_{false};
    std::atomic<uint64_t> rows_[kTiles][kWords] = {};
    // Sets (`set`) or clears the bits of tiles tx0..tx1 of row ty.
    void change(int ty, int tx0, int tx1, bool set);
};

struct Window;

} // namespace tw::user

namespace tw {

// The object behind TwPages: one per window, made by TwAttachPages and kept
// with the window until it goes.
struct TwPages {
    static constexpr int kMax = 4;

    tw::user::Window* window = nullptr; // the owner
    HDC dc[kMax] = {};
    std::atomic<int> count{0}; // 0 once detached
    PageGate gates[kMax];
    std::atomic<int> shown{0};    // the page paints show
    std::atomic<int> drawn_on{0}; // the page the program draws on
    // Paints before the program has its window, and the first after, come
    // at once; later ones are spaced (window thread only but `opened`).
    std::atomic<bool> opened{false};
    bool first_frame_shown = false;
    // Colours of colour numbers (TwSetPageColors), guarded by colors_lock.
    std::mutex colors_lock;
    bool has_colors = false;
    COLORREF colors[16] = {};

    // What the screen holds: the pixels of page `synced` (-1: of none known)
    // as shown through `synced_colors` when `synced_has_colors`, but where
    // `damage` says the page changed since. Changed under present_lock by
    // whoever changes the screen's pixels; `synced` is read without it by
    // the program when it marks what it drew.
    std::mutex present_lock;
    std::atomic<int> synced{-1};
    bool synced_has_colors = false;
    COLORREF synced_colors[16] = {};
    tw::user::PageDamage damage;
};

} // namespace tw

namespace tw::user {

template <class F> void PageDamage::each(const RECT& within, F f) const {
    const LONG left = std::max<LONG>(within.left, 0), top = std::max<LONG>(within.top, 0);
    const LONG right = std::min<LONG>(within.right, width_),
               bottom = std::min<LONG>(within.bottom, height_);
    if (left >= right || top >= bottom) return;
    const int ty0 = top >> shift_y_, ty1 = (bottom - 1) >> shift_y_;
    const bool all = all_.load(std::memory_order_relaxed);
    const auto run = [&](int ty, int first, int last) {
        const RECT r{std::max<LONG>(left, LONG{first} << shift_x_),
                     std::max<LONG>(top, LONG{ty} << shift_y_),
                     std::min<LONG>(right, LONG{last + 1} << shift_x_),
                     std::min<LONG>(bottom, LONG{ty + 1} << shift_y_)};
        if (r.left < r.right && r.top < r.bottom) f(r);
    };
    for (int ty = ty0; ty <= ty1; ++ty) {
        int open = -1; // first tile of a run that goes on, -1 for none
        for (int word = 0; word < kWords; ++word) {
            const uint64_t bits =
                all ? ~uint64_t{0} : rows_[ty][word].load(std::memory_order_relaxed);
            int pos = 0;
            while (pos < 64) {
                if (open < 0) {
                    if ((bits >> pos) == 0) break;
                    pos += __builtin_ctzll(bits >> pos);
                    open = word * 64 + pos;
                }
                const uint64_t gaps = ~bits >> pos;
                if (gaps == 0) break; // the run goes on into the next word
                pos += __builtin_ctzll(gaps);
                run(ty, open, word * 64 + pos - 1);
                open = -1;
            }
        }
        if (open >= 0) run(ty, open, kTiles - 1);
    }
}

} // namespace tw::user
