/*
 * Runs windows on threads of their own and records what they receive, so that a test can drive a
 * window from outside and then check the log. A WindowThread registers the classes, starts run and
 * waits until the window is shown; its messages pass through record_proc into the one shared
 * Recorder, whose mutex guards the log against the test thread. A table of numbers lets the test
 * controls find a window, and settle waits by that number.
 */
#include "window_fixture.h"

#include "tarnwick_test.h"
#include "user/testctl.h"

#include <algorithm>
#include <atomic>

namespace twt {

namespace {

std::atomic<HWND> numbered[16];

HWND resolve(int number) {
    return number >= 0 && number < 16 ? numbered[number].load() : nullptr;
}

} // namespace

void Recorder::clear() {
    std::lock_guard lock(m);
    log.clear();
}

std::vector<Received> Recorder::take() {
    std::lock_guard lock(m);
    std::vector<Received> out;
    // Swapping under the lock hands over the log and empties it in one step, so no message is lost
    // between the two.
    out.swap(log);
    return out;
}

std::vector<UINT> Recorder::messages(const std::vector<UINT>& ignore) {
    std::lock_guard lock(m);
    std::vector<UINT> out;
    for (const Received& r : log)
        if (std::find(ignore.begin(), ignore.end(), r.message) == ignore.end())
            out.push_back(r.message);
    return out;
}

Recorder& recorder() {
    static Recorder r;
    return r;
}

LRESULT CALLBACK record_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Recorder& r = recorder();
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> hook;
    {
        std::lock_guard lock(r.m);
        r.log.push_back(
            {message, wparam, lparam, GetWindowLongPtrA(hwnd, GWL_USERDATA), GetCurrentThreadId()});
        // The hook is copied and called after the lock is released. The mutex is not recursive, so
        // a hook that sent this window a message or called take() would otherwise deadlock.
        hook = r.hook;
    }
    LRESULT result = 0;
    if (hook && hook(hwnd, message, wparam, lparam, result)) return result;
    switch (message) {
    case kStop:
        // A window can only be destroyed by its own thread, which is why stop() posts kStop.
        // DestroyWindow then sends WM_DESTROY, whose quit message ends the loop in run.
        DestroyWindow(hwnd);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        return 0; // a close request never destroys a test window
    default:
        return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

void register_classes() {
    // The static's initializer runs once, even when several threads arrive together.
    static const bool once = [] {
        twtest_use_headless();
        tw::testctl::set_resolver(resolve);
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = record_proc;
        wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        wc.lpszClassName = "TwRecord";
        RegisterClassExA(&wc);
        wc.style = 0;
        wc.lpszClassName = "TwRecordPlain";
        RegisterClassExA(&wc);
        return true;
    }();
    (void)once;
}

void set_window_number(int number, HWND hwnd) {
    // The number indexes the table directly and must be 0 to 15.
    numbered[number].store(hwnd);
}

WindowThread::WindowThread(const WindowParams& params, int number)
    : params_(params), number_(number) {
    register_classes();
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, run, this, 0, &tid_);
    // Waiting on the thread as well ends the wait at once when the window cannot be created: run
    // then returns without setting ready_, and hwnd_ stays null.
    HANDLE both[2] = {ready_, thread_};
    WaitForMultipleObjects(2, both, FALSE, 5000);
    set_window_number(number_, hwnd_);
}

WindowThread::~WindowThread() {
    stop();
    CloseHandle(ready_);
}

bool WindowThread::stop() {
    // Lets the destructor call stop() again after a test has done so.
    if (!thread_) return true;
    if (hwnd_) PostMessageA(hwnd_, kStop, 0, 0);
    bool ended = WaitForSingleObject(thread_, 5000) == WAIT_OBJECT_0;
    CloseHandle(thread_);
    thread_ = nullptr;
    set_window_number(number_, nullptr);
    return ended;
}

DWORD WINAPI WindowThread::run(LPVOID p) {
    auto* self = static_cast<WindowThread*>(p);
    const WindowParams& s = self->params_;
    HWND h = CreateWindowExA(0, s.cls, s.title.c_str(), s.style, s.x, s.y, s.width, s.height,
                             nullptr, nullptr, nullptr, nullptr);
    if (!h) return 1;
    // Messages sent during creation are logged before this value is set.
    SetWindowLongPtrA(h, GWL_USERDATA, 0x5EED);
    ShowWindow(h, SW_SHOWNORMAL);
    UpdateWindow(h);
    // Stored before the event is set, because the constructor reads it once the wait returns.
    self->hwnd_ = h;
    SetEvent(self->ready_);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return static_cast<DWORD>(msg.wParam);
}

bool settle(const WindowThread& w) {
    return twtest_wait_idle(w.number(), 5000) == 1;
}

} // namespace twt
