#include "backend/web/web_window.h"

#include "backend/web/input_queue.h"
#include "backend/web/page_calls.h"
#include "backend/web/rgba_copy.h"

#include "tw/user_codes.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>

namespace tw::web {

namespace {

// A canvas side of the browser at most, and pixels of one window at most
// (two copies of 8 bytes each: 256 MiB).
constexpr int kMaxSide = 32767;
constexpr int64_t kMaxPixels = int64_t{1} << 24;

std::atomic<int> next_id{1};

} // namespace

std::unique_ptr<WebWindow> WebWindow::create(const backend::WindowDesc& desc,
                                             std::shared_ptr<InputQueue> input) {
    if (desc.client_width < 0 || desc.client_height < 0 || desc.client_width > kMaxSide ||
        desc.client_height > kMaxSide ||
        int64_t{desc.client_width} * desc.client_height > kMaxPixels)
        return nullptr;
    std::unique_ptr<WebWindow> w;
    try {
        w.reset(new WebWindow(desc, next_id++));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    register_window(w->id_, desc.hwnd, std::move(input));
    tw_page_open(w->id_, w->block_.get(), desc.title.c_str(), desc.x, desc.y, desc.client_width,
                 desc.client_height, desc.frame_x, desc.frame_y, desc.decorated ? desc.caption : 0);
    return w;
}

WebWindow::WebWindow(const backend::WindowDesc& desc, int id)
    : id_(id), width_(desc.client_width), height_(desc.client_height) {
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    pixels_.resize(n);
    rgba_.assign(n, 0xFF000000u);
    block_ = std::make_unique<PresentBlock>();
    block_->width = width_;
    block_->height = height_;
    block_->rgba = rgba_.empty() ? nullptr : rgba_.data();
}

WebWindow::~WebWindow() {
    unregister_window(id_);
    // The page lets go of the block before it is freed.
    tw_page_close(id_);
}

raster::Surface WebWindow::own() {
    raster::Surface s;
    s.pixels = pixels_.empty() ? nullptr : pixels_.data();
    s.width = width_;
    s.height = height_;
    s.stride = width_;
    return s;
}

raster::Surface WebWindow::surface() {
    std::lock_guard lock(m_);
    return in_place_.pixels ? in_place_ : own();
}

bool WebWindow::show_in_place(const raster::Surface& pixels) {
    if (!pixels.pixels || pixels.width != width_ || pixels.height != height_ ||
        pixels.stride < width_)
        return false;
    std::lock_guard lock(m_);
    in_place_ = pixels;
    return true;
}

void WebWindow::show_own() {
    std::lock_guard lock(m_);
    if (!in_place_.pixels) return;
    const raster::Surface to = own();
    for (int y = 0; y < height_; ++y)
        std::memcpy(to.row(y), in_place_.row(y), static_cast<size_t>(width_) * 4);
    in_place_ = raster::Surface{};
}

void WebWindow::show(bool visible) {
    tw_page_show(id_, visible ? 1 : 0);
}

void WebWindow::present(const raster::IRect& r) {
    if (r.empty() || rgba_.empty()) return;
    std::lock_guard lock(m_);
    const raster::Surface from = in_place_.pixels ? in_place_ : own();
    PresentBlock& b = *block_;
    // The page holds the lock only for a copy of the rows.
    while (b.lock.exchange(1, std::memory_order_acquire) != 0)
        std::this_thread::yield();
    copy_as_rgba(from, rgba_.data(), width_, height_, r);
    if (b.dirty) {
        b.left = std::min(b.left, r.left);
        b.top = std::min(b.top, r.top);
        b.right = std::max(b.right, r.right);
        b.bottom = std::max(b.bottom, r.bottom);
    } else {
        b.left = r.left;
        b.top = r.top;
        b.right = r.right;
        b.bottom = r.bottom;
        b.dirty = 1;
    }
    b.lock.store(0, std::memory_order_release);
}

void WebWindow::move(int x, int y) {
    tw_page_move(id_, x, y);
}

void WebWindow::set_title(const std::string& title) {
    tw_page_title(id_, title.c_str());
}

void WebWindow::minimize() {
    tw_page_minimize(id_, 1);
}

void WebWindow::restore() {
    tw_page_minimize(id_, 0);
}

void WebWindow::begin_move(int, int) {
    tw_page_drag(id_);
}

void WebWindow::popup_system_menu(const std::vector<backend::MenuItem>& items) {
    std::string lines;
    for (const backend::MenuItem& item : items) {
        std::string text = item.text;
        std::replace(text.begin(), text.end(), '\t', ' ');
        std::replace(text.begin(), text.end(), '\n', ' ');
        lines += std::to_string(item.flags) + "\t" + std::to_string(item.id) + "\t" + text + "\n";
    }
    if (!lines.empty()) tw_page_menu(id_, lines.c_str());
}

} // namespace tw::web
