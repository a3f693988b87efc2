// A window served by its own thread, with a window procedure that records
// what it receives, for the window-service tests.
#pragma once

#include "twplatform.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace twt {

struct Received {
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LONG_PTR user_data; // the window's user-data slot when the message arrived
    DWORD thread;
};

// Messages sent to end a window thread's loop, and to run a hook on it.
constexpr UINT kStop = WM_APP + 99;

// Recording of every message of every test window. `hook` may answer a
// message itself (return true and set the result).
struct Recorder {
    std::mutex m;
    std::vector<Received> log;
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> hook;

    void clear();
    std::vector<Received> take();
    // Messages received, without the ones listed in `ignore`.
    std::vector<UINT> messages(const std::vector<UINT>& ignore = {});
};
Recorder& recorder();

LRESULT CALLBACK record_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Registers the test classes once: "TwRecord" (CS_DBLCLKS) and
// "TwRecordPlain" (no double clicks). Forces the headless screen.
void register_classes();

struct WindowParams {
    const char* cls = "TwRecord";
    std::string title = "test";
    DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    int x = 10, y = 20, width = 200, height = 150;
};

// A window on its own thread running GetMessage / TranslateMessage /
// DispatchMessage. The window is number `number` for the test controls.
class WindowThread {
  public:
    explicit WindowThread(const WindowParams& params = {}, int number = 0);
    ~WindowThread();
    HWND hwnd() const { return hwnd_; }
    DWORD thread_id() const { return tid_; }
    int number() const { return number_; }
    // Ends the loop and waits for the thread; true when it ended.
    bool stop();

  private:
    static DWORD WINAPI run(LPVOID self);
    WindowParams params_;
    int number_;
    HWND hwnd_ = nullptr;
    DWORD tid_ = 0;
    HANDLE thread_ = nullptr;
    HANDLE ready_ = nullptr;
};

// Sends a message to the test controls' window numbers.
void set_window_number(int number, HWND hwnd);

// Waits (at most 5 s) until the window's thread is idle.
bool settle(const WindowThread& w);

} // namespace twt
