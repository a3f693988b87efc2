// A window on the page: a canvas the page's thread paints from a copy of
// the screen pixels in its own byte order (RGBA). Presents of pixels shown
// in place (flipped pages) only note what changed: the page's thread makes
// the copy once per animation frame, so a program flipping pages faster
// than the browser shows them never waits on copies nobody sees.
#pragma once

#include "backend/backend.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tw::web {

class InputQueue;

class WebWindow;

// Shared with the page (page.js reads it by these offsets, in 32-bit
// words): once per animation frame the page takes the window's frame
// (tw_web_take_frame), copies `rgba` rows of the dirty rectangle and lets
// it go (tw_web_release_frame), so it never shows half a present.
struct PresentBlock {
    int32_t unused = 0;
    int32_t dirty = 0; // a rectangle waits to be copied
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width = 0, height = 0;
    uint32_t* rgba = nullptr;
    WebWindow* owner = nullptr;
};

class WebWindow final : public backend::Window {
  public:
    // Null when the size cannot be shown or the memory is missing.
    static std::unique_ptr<WebWindow> create(const backend::WindowDesc& desc,
                                             std::shared_ptr<InputQueue> input);
    ~WebWindow() override;

    raster::Surface surface() override;
    bool show_in_place(const raster::Surface& pixels) override;
    void show_own() override;
    void show(bool visible) override;
    void present(const raster::IRect& r) override;
    void move(int x, int y) override;
    void set_title(const std::string& title) override;
    void minimize() override;
    void restore() override;
    void begin_move(int screen_x, int screen_y) override;
    void popup_system_menu(const std::vector<backend::MenuItem>& items) override;

    // On the page's thread: true (and the frame held until release_frame)
    // when the block has a rectangle to copy; false, at once, when a
    // present or a switch of pixels holds the window.
    bool take_frame();
    void release_frame();

  private:
    WebWindow(const backend::WindowDesc& desc, int id);
    raster::Surface own();
    // Under m_: `r` of `from` into rgba_, for the page to copy.
    void convert(const raster::Surface& from, const raster::IRect& r);

    int id_;
    int width_, height_;
    std::vector<uint32_t> pixels_; // the screen, 0x00RRGGBB
    std::vector<uint32_t> rgba_;   // what the page copies
    std::unique_ptr<PresentBlock> block_;
    std::mutex m_;
    raster::Surface in_place_; // pixels shown in place of pixels_ (null: none)
    raster::IRect pending_;    // of in_place_, changed and not yet in rgba_
};

// The input of window `id` goes to `input` (page_input.cpp).
void register_window(int id, HWND hwnd, std::shared_ptr<InputQueue> input);
void unregister_window(int id);

} // namespace tw::web
