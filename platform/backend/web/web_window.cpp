#include "backend/web/web_window.h"

#include "backend/web/input_queue.h"
#include "backend/web/page_calls.h"
#include "backend/web/rgba_copy.h"

#include "tw/user_codes.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

#include <emscripten/emscripten.h>

namespace tw::web {

namespace {

// A canvas side of the browser at most, and pixels of one window at most
// (two copies of 8 bytes each: 256 MiB).
constexpr int kMaxSide = 32767;
constexpr int64_t kMaxPixels = int64_t{1} << 24;

std::atomic<int> next_id{1};

raster::IRect unite(const raster::IRect& a, const raster::IRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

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
    block_->owner = this;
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
    if (pixels.pixels == in_place_.pixels && pixels.stride == in_place_.stride) return true;
    // The new pixels are a whole picture: the next frame is all of them, and
    // changes of the old ones not yet copied are not needed any more.
    in_place_ = pixels;
    pending_ = {0, 0, width_, height_};
    return true;
}

void WebWindow::show_own() {
    std::lock_guard lock(m_);
    if (!in_place_.pixels) return;
    const raster::Surface to = own();
    for (int y = 0; y < height_; ++y)
        std::memcpy(to.row(y), in_place_.row(y), static_cast<size_t>(width_) * 4);
    // Paints write the screen's own pixels unannounced: copied now.
    convert(to, pending_);
    pending_ = {};
    in_place_ = raster::Surface{};
}

void WebWindow::show(bool visible) {
    tw_page_show(id_, visible ? 1 : 0);
}

void WebWindow::convert(const raster::Surface& from, const raster::IRect& r) {
    if (r.empty()) return;
    copy_as_rgba(from, rgba_.data(), width_, height_, r);
    PresentBlock& b = *block_;
    const raster::IRect all =
        unite(b.dirty ? raster::IRect{b.left, b.top, b.right, b.bottom} : raster::IRect{}, r);
    b.left = all.left;
    b.top = all.top;
    b.right = all.right;
    b.bottom = all.bottom;
    b.dirty = 1;
}

void WebWindow::present(const raster::IRect& r) {
    if (r.empty() || rgba_.empty()) return;
    std::lock_guard lock(m_);
    // Pixels shown in place change only after show_in_place or show_own,
    // which come under m_: the page's thread copies them when it shows them.
    if (in_place_.pixels)
        pending_ = unite(pending_, r);
    else
        convert(own(), r);
}

bool WebWindow::take_frame() {
    if (!m_.try_lock()) return false;
    if (in_place_.pixels) {
        convert(in_place_, pending_);
        pending_ = {};
    }
    if (block_->dirty) return true;
    m_.unlock();
    return false;
}

void WebWindow::release_frame() {
    block_->dirty = 0;
    m_.unlock();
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

extern "C" {

// The page's thread takes a window's frame to copy it (web_window.h).
EMSCRIPTEN_KEEPALIVE int tw_web_take_frame(tw::web::PresentBlock* block) {
    return block->owner->take_frame() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tw_web_release_frame(tw::web::PresentBlock* block) {
    block->owner->release_frame();
}

} // extern "C"
