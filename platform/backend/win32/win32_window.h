// One library window as a window of the system: its client-area pixels and
// the input of the system's window, passed on to the window service.
#pragma once

#include "backend/backend.h"
#include "backend/win32/native.h"

#include <mutex>
#include <vector>

namespace tw::win32 {

class Win32Window final : public backend::Window {
  public:
    // Null when the size is out of range or the system refuses the window.
    static std::unique_ptr<Win32Window> create(const backend::WindowDesc& desc);
    ~Win32Window() override;

    raster::Surface surface() override;
    // Presents read any pixels of the client's size where they are.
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

  private:
    explicit Win32Window(const backend::WindowDesc& desc);
    static void on_event(void* user, const NativeEvent& e);
    void handle(const NativeEvent& e);
    raster::Surface own_surface();
    // The client origin of the outer corner (x, y), and back: the window
    // service counts its own frame and caption, whatever the system draws.
    int client_dx() const;
    int client_dy() const;

    backend::WindowDesc desc_;
    NativeWindow* native_ = nullptr;
    std::vector<uint32_t> pixels_;
    // Pixels shown in place of pixels_ (null: none), and the lock of the
    // switch, which other threads make.
    std::mutex source_m_;
    raster::Surface in_place_;
};

} // namespace tw::win32
