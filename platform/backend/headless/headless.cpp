// The headless backend: every window's screen is memory. Never blocks and
// needs no display.
#include "backend/backend.h"

#include "tw/user_codes.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace tw::backend {

namespace {

// Screens larger than this (1 GiB of pixels) are refused.
constexpr uint64_t kMaxPixels = uint64_t{1} << 28;

class HeadlessWindow final : public Window {
  public:
    explicit HeadlessWindow(const WindowDesc& d)
        : width_(d.client_width), height_(d.client_height),
          pixels_(static_cast<size_t>(d.client_width) * static_cast<size_t>(d.client_height)) {}

    raster::Surface surface() override {
        std::lock_guard lock(m_);
        if (in_place_.pixels) return in_place_;
        return own();
    }
    // A page flip of the screen memory: the pixels are shown where they are.
    bool show_in_place(const raster::Surface& pixels) override {
        if (!pixels.pixels || pixels.width != width_ || pixels.height != height_ ||
            pixels.stride < width_)
            return false;
        std::lock_guard lock(m_);
        in_place_ = pixels;
        return true;
    }
    void show_own() override {
        std::lock_guard lock(m_);
        if (!in_place_.pixels) return;
        const raster::Surface to = own();
        for (int y = 0; y < height_; ++y)
            std::memcpy(to.row(y), in_place_.row(y), static_cast<size_t>(width_) * 4);
        in_place_ = raster::Surface{};
    }
    void show(bool) override {}
    void present(const raster::IRect&) override {}
    void move(int, int) override {}
    void set_title(const std::string&) override {}
    void minimize() override {}
    void restore() override {}
    void begin_move(int, int) override {}
    void popup_system_menu(const std::vector<MenuItem>&) override {}

  private:
    raster::Surface own() {
        raster::Surface s;
        s.pixels = pixels_.empty() ? nullptr : pixels_.data();
        s.width = width_;
        s.height = height_;
        s.stride = width_;
        return s;
    }

    int width_, height_;
    std::vector<uint32_t> pixels_;
    std::mutex m_;
    raster::Surface in_place_; // pixels shown in place of pixels_ (null: none)
};

class HeadlessConnection final : public Connection {
  public:
    std::unique_ptr<Window> create_window(const WindowDesc& d) override {
        const auto pixels =
            static_cast<uint64_t>(d.client_width) * static_cast<uint64_t>(d.client_height);
        if (d.client_width < 0 || d.client_height < 0 || pixels > kMaxPixels) return nullptr;
        try {
            return std::make_unique<HeadlessWindow>(d);
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    void wait(os::Wakeup& wakeup, int timeout_ms, bool) override { wakeup.wait(timeout_ms); }
    void pump() override {}
};

class HeadlessBackend final : public Backend {
  public:
    const char* name() const override { return "headless"; }
    SIZE screen_size() const override { return SIZE{1920, 1080}; }
    std::unique_ptr<Connection> connect(std::string&) override {
        return std::make_unique<HeadlessConnection>();
    }
    int message_box(HWND, const char*, const char*, UINT) override { return IDOK; }
};

} // namespace

std::unique_ptr<Backend> headless_create() {
    return std::make_unique<HeadlessBackend>();
}

} // namespace tw::backend
