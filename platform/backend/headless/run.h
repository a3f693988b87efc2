// The headless screen under `bgi run --headless` (TW_HEADLESS_RUN names the
// folder of run_files.h): what windows show is kept in files as it is
// shown, events are logged, and the input script is played.
#pragma once

#include "backend/backend.h"
#include "os/shared_file.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tw::backend::run {

// The run's folder; empty when this process does not run under it.
const std::string& folder();

// A window's screen in its file: the screen's own pixels and pages that it
// shows in place, all in shared memory of the file.
class ScreenFile {
  public:
    // Null past kRunMaxScreens or when the file cannot be made (the window
    // then keeps its pixels in plain memory).
    static std::unique_ptr<ScreenFile> open(int width, int height);
    ~ScreenFile();
    ScreenFile(const ScreenFile&) = delete;
    ScreenFile& operator=(const ScreenFile&) = delete;

    const std::string& name() const { return name_; }
    uint32_t* own() const { return own_; }
    // A page of the screen's size in the file; empty when no more fit.
    Window::PagePixels page();
    // Marks `pixels` as shown; false when they are not one of this file's.
    bool show(const uint32_t* pixels);
    void show_own();

  private:
    ScreenFile() = default;
    uint32_t* map_buffer(int index);

    std::unique_ptr<os::SharedFile> file_;
    int id_ = 0;
    int buffers_ = 0;
    uint32_t width_ = 0, height_ = 0;
    void* header_ = nullptr;
    uint32_t* own_ = nullptr;
    std::string name_;
};

// Events of run_files.h. `file`: the window's screen file name, or empty.
void window_opened(HWND hwnd, int width, int height, const std::string& file);
void window_closed(HWND hwnd, const std::string& file);
void log_box(const char* caption, const char* text);
void log_input_done();
// A window painted (the input waits for the first paint, briefly).
void presented();
int presents_so_far();

// The window input goes to: the newest one still open (null: none).
HWND input_window();
// Starts playing TW_HEADLESS_INPUT, once.
void start_input();

} // namespace tw::backend::run
