// The headless backend: every window's screen is memory. Never blocks and
// needs no display. Under `bgi run --headless` the screens live in files
// (run.h).
#include "backend/backend.h"
#include "backend/headless/run.h"
#include "backend/message_box_buttons.h"

#include "tw/user_codes.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace tw::backend {

namespace {

// Screens larger than this (1 GiB of pixels) are refused.
constexpr uint64_t kMaxPixels = uint64_t{1} << 28;

// Keeps a window's screen as memory: the buffer of a ScreenFile when file_ is set, otherwise
// pixels_. While in_place_ has pixels, they stand in for that own buffer in surface(). m_ guards
// the switch between the two, since show_in_place and show_own may come from any thread.
class HeadlessWindow final : public Window {
  public:
    explicit HeadlessWindow(const WindowDesc& d)
        : hwnd_(d.hwnd), width_(d.client_width), height_(d.client_height) {
        if (!run::folder().empty()) {
            // A null file_ still gets an opening event, with an empty name that is logged as "-";
            // the window then falls back to pixels_ below.
            file_ = run::ScreenFile::open(width_, height_);
            run::window_opened(hwnd_, width_, height_, file_ ? file_->name() : "");
        }
        if (!file_) pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    }
    ~HeadlessWindow() override {
        if (run::folder().empty()) return;
        // The name is copied first because it lives inside the ScreenFile that reset() destroys;
        // the closing event follows once the file object is gone.
        const std::string name = file_ ? file_->name() : "";
        file_.reset();
        run::window_closed(hwnd_, name);
    }

    raster::Surface surface() override {
        std::lock_guard lock(m_);
        if (in_place_.pixels) return in_place_;
        return own();
    }
    // A page flip of the screen memory: the pixels are shown where they are.
    bool show_in_place(const raster::Surface& pixels) override {
        // A stride wider than the window passes here, so a 640 pixel wide window without a file
        // can show rows 704 pixels apart. With a file the stride must equal the width, because its
        // buffers hold packed rows.
        if (!pixels.pixels || pixels.width != width_ || pixels.height != height_ ||
            pixels.stride < width_)
            return false;
        std::lock_guard lock(m_);
        // A kept screen shows only pixels of its file, so that the file
        // always holds what is shown.
        if (file_ && (pixels.stride != width_ || !file_->show(pixels.pixels))) return false;
        in_place_ = pixels;
        return true;
    }
    PagePixels page_pixels(int width, int height) override {
        if (!file_ || width != width_ || height != height_) return {};
        return file_->page();
    }
    void show_own() override {
        std::lock_guard lock(m_);
        if (!in_place_.pixels) return;
        const raster::Surface to = own();
        // Copied row by row, since the source stride may exceed the width while own() is packed.
        // The copy comes before file_->show_own(), so the file turns to its own buffer only when
        // that already holds the picture.
        for (int y = 0; y < height_; ++y)
            std::memcpy(to.row(y), in_place_.row(y), static_cast<size_t>(width_) * 4);
        in_place_ = raster::Surface{};
        if (file_) file_->show_own();
    }
    void show(bool) override {}
    void present(const raster::IRect&) override {
        if (!run::folder().empty()) run::presented();
    }
    void move(int, int) override {}
    void set_title(const std::string&) override {}
    void minimize() override {}
    void restore() override {}
    void begin_move(int, int) override {}
    void popup_system_menu(const std::vector<MenuItem>&) override {}

  private:
    // Takes no lock itself: surface() and show_own() call it with m_ held, and std::mutex can't be
    // locked twice by one thread. The pixels are null for an empty window without a file.
    raster::Surface own() {
        raster::Surface s;
        s.pixels = file_ ? file_->own() : pixels_.empty() ? nullptr : pixels_.data();
        s.width = width_;
        s.height = height_;
        s.stride = width_;
        return s;
    }

    HWND hwnd_;
    int width_, height_;
    std::unique_ptr<run::ScreenFile> file_; // under a run
    std::vector<uint32_t> pixels_;          // otherwise
    std::mutex m_;
    raster::Surface in_place_; // pixels shown in place of pixels_ (null: none)
};

class HeadlessConnection final : public Connection {
  public:
    std::unique_ptr<Window> create_window(const WindowDesc& d) override {
        // Widened to 64 bits so the product of two valid sizes can't overflow. A negative size
        // becomes a huge unsigned value here, but the sign test below refuses it. 16384 x 16384 is
        // exactly 2^28 and passes; 16385 x 16384 does not.
        const auto pixels =
            static_cast<uint64_t>(d.client_width) * static_cast<uint64_t>(d.client_height);
        if (d.client_width < 0 || d.client_height < 0 || pixels > kMaxPixels) return nullptr;
        try {
            return std::make_unique<HeadlessWindow>(d);
        } catch (const std::bad_alloc&) {
            // Running out of memory for the pixels gives the same null as a refused size, so no
            // exception of that kind reaches the caller.
            return nullptr;
        }
    }
    // The events flag is ignored because this connection has no event source of its own: only the
    // wakeup or the timeout ends the wait.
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
    int message_box(HWND, const char* text, const char* caption, UINT type) override {
        if (!run::folder().empty()) run::log_box(caption, text);
        return message_box_default(type);
    }
};

} // namespace

std::unique_ptr<Backend> headless_create() {
    return std::make_unique<HeadlessBackend>();
}

} // namespace tw::backend
