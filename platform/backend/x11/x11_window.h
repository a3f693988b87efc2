// One library window on the X server: its client-area pixels, its frame
// when the window manager draws none, and its share of the thread's events.
#pragma once

#include "backend/backend.h"
#include "backend/x11/connection.h"
#include "backend/x11/core_font.h"
#include "backend/x11/keyboard.h"
#include "backend/x11/menu_popup.h"
#include "backend/x11/screen_image.h"
#include "backend/x11/shared_segment.h"

#include <memory>
#include <mutex>
#include <vector>

namespace tw::x11 {

class ThreadConnection;

class X11Window : public backend::Window {
  public:
    // Null when the server refuses the window (size out of range).
    // `owner` lists its windows for event dispatch; the window leaves the
    // list when it is destroyed.
    static std::unique_ptr<X11Window> create(Connection& conn, const CoreFont& font,
                                             const backend::WindowDesc& desc,
                                             ThreadConnection* owner);
    ~X11Window() override;

    raster::Surface surface() override;
    // Presents read the pixels shown in place, with no copy per page flip:
    // any pixels on screens whose rows are converted or sent with PutImage,
    // and the pages of page_pixels() on a 24-bit screen with MIT-SHM.
    bool show_in_place(const raster::Surface& pixels) override;
    void show_own() override;
    // On a 24-bit screen with MIT-SHM: pages in segments the server reads.
    PagePixels page_pixels(int width, int height) override;
    void show(bool visible) override;
    void present(const raster::IRect& r) override;
    void move(int x, int y) override;
    void set_title(const std::string& title) override;
    void minimize() override;
    void restore() override;
    void begin_move(int screen_x, int screen_y) override;
    void popup_system_menu(const std::vector<backend::MenuItem>& items) override;

    xcb_window_t id() const { return win_; }
    xcb_window_t popup_id() const { return popup_ ? popup_->id() : 0; }
    HWND hwnd() const { return desc_.hwnd; }
    const std::string& title() const { return desc_.title; }

    // Events of this window (and of its popup menu), from the thread's pump.
    void on_expose(const xcb_expose_event_t& e);
    void on_key(const KeyMeaning& k, xcb_keycode_t code, uint16_t state, bool down, bool repeat);
    void on_button(xcb_button_t button, bool down, int x, int y, uint16_t state);
    void on_motion(int x, int y, int root_x, int root_y, uint16_t state);
    void on_configure();
    void on_close_request();

  private:
    X11Window(Connection& conn, const CoreFont& font, const backend::WindowDesc& desc,
              ThreadConnection* owner);
    void popup_event_button(bool down, int root_x, int root_y);
    void close_popup(const MenuPopup::Outcome& out);
    void draw_frame();
    raster::Surface own_surface();

    Connection& conn_;
    const CoreFont& font_;
    ThreadConnection* owner_;
    backend::WindowDesc desc_;
    int frame_x_ = 0; // client-area offset inside the X window (own frame)
    int frame_y_ = 0;
    xcb_window_t win_ = 0;
    xcb_gcontext_t gc_ = 0;
    std::unique_ptr<ScreenImage> image_;
    // Pixels shown in place of the image's own (null: none), and the lock
    // of the switch, which other threads make.
    std::mutex source_m_;
    raster::Surface in_place_;
    // Segments of page_pixels(), detached from the server with the window;
    // some may wait for the server's answer (settle_pages, under source_m_).
    std::vector<SharedSegment> pages_;
    bool pages_unsettled_ = false;
    void settle_pages();
    std::unique_ptr<MenuPopup> popup_;
    // Outer corner on the screen, as the window service counts it.
    int outer_x_ = 0;
    int outer_y_ = 0;
    // A move done without a window manager.
    bool moving_ = false;
    int move_anchor_x_ = 0, move_anchor_y_ = 0;
    int move_origin_x_ = 0, move_origin_y_ = 0;
};

} // namespace tw::x11
