// The window table, the current window and its lookup.
//
// The current window is one process-wide number, and each thread that has
// called initwindow or setcurrentwindow keeps a number of its own besides,
// which its operations use from then on; other threads (a mouse handler's,
// a program's worker) follow the process-wide one.
//
// Records are reference counted. The table entry of an open window holds one
// reference and each thread keeps references to the few records it looked up
// last (`recent` below): an operation that found a record keeps using it
// while another thread closes the window, and the record, its events and its
// lock stay valid until the thread has moved on to other windows or ended.
#include "window/dos_display.h"
#include "window/thread_windows.h"
#include "window/window_internal.h"

#include <array>
#include <cstdlib>
#include <new>

std::vector<HWND>& BGI__WindowTable = *new std::vector<HWND>;
int BGI__WindowCount = 0;
std::atomic<int> BGI__CurrentWindow{NO_CURRENT_WINDOW};
HINSTANCE BGI__hInstance = NULL;
COLORREF BGI__Colors[16];

// Initial-exec: every drawing call reads it, and the library is loaded with
// the program, never opened later.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local constinit ThreadWindows BGI__MyWindows;

namespace {

// Never destroyed: a window thread may end the program with exit() while
// other threads still look windows up.
std::recursive_mutex& table_lock = *new std::recursive_mutex;
// Entry n: the record of window n, holding a reference; NULL once closed.
std::vector<WindowData*>& records = *new std::vector<WindowData*>;

// Lets the thread's references go when it ends; made on the thread's first
// reference.
struct ThreadExit {
    ~ThreadExit() { BGI__MyWindows.recent.clear(); }
};
thread_local ThreadExit thread_exit;

// After fork() the child has only the thread that forked: the window
// threads are gone, so their windows are forgotten (their records kept in
// `left`, never freed) and the child goes on as if it had opened none. The
// table's lock may have been held by one of the threads that are gone: it
// starts anew.
void forget_windows_in_child() {
    new (&table_lock) std::recursive_mutex;
    static std::vector<WindowData*>& left = *new std::vector<WindowData*>;
    for (WindowData*& data : records) {
        if (data != NULL) left.push_back(data);
        data = NULL;
    }
    for (HWND& hwnd : BGI__WindowTable)
        hwnd = NULL;
    BGI__CurrentWindow.store(NO_CURRENT_WINDOW);
    BGI__MyWindows.chose = false;
    BGI__MyWindows.own = NO_CURRENT_WINDOW;
    BGI__MyWindows.recent.abandon();
}
const bool forgets_windows_in_child = TwOnForkChild(forget_windows_in_child);

int current_number() {
    return BGI__MyWindows.chose ? BGI__MyWindows.own
                                : BGI__CurrentWindow.load(std::memory_order_acquire);
}

bool is_open_window(int window) {
    return window >= 0 && window < BGI__WindowCount && records[window] != NULL;
}

[[noreturn]] void no_current_window() {
    showerrorbox("Drawing operation was attempted when there was no current window.");
    exit(0);
}

WindowData* current_record_or_null() {
    const int current = current_number();
    if (current >= 0)
        if (WindowData* data = BGI__MyWindows.recent.by_number(current))
            if (!data->removed.load(std::memory_order_acquire)) return data;
    WindowData* data = NULL;
    {
        std::lock_guard<std::recursive_mutex> guard(table_lock);
        const int window = current_number();
        if (is_open_window(window)) {
            data = records[window];
            BGI__RetainWindowData(data);
        }
    }
    if (data != NULL) BGI__MyWindows.recent.add(data);
    return data;
}

// The DOS display's record before initgraph: the settings a VGA initgraph
// makes, no pages (drawing on it does nothing), graphresult grNoInitGraph.
WindowData* unopened_record() {
    static WindowData* const data = [] {
        WindowData* d = new WindowData;
        d->width = 640;
        d->height = 480;
        d->viewport = {0, 0, 639, 479, 1};
        d->closed = true;
        d->error_code = grNoInitGraph;
        return d;
    }();
    return data;
}

WindowData* current_record() {
    WindowData* data = current_record_or_null();
    if (data == NULL && dos_display()) return unopened_record();
    if (data == NULL) no_current_window();
    return data;
}

// A window's own thread holds its record for as long as the window exists;
// other threads take a reference under the table lock, which the window
// thread also takes to detach the record.
WindowData* record_of_window(HWND hwnd) {
    if (GetWindowThreadProcessId(hwnd, NULL) == GetCurrentThreadId())
        return reinterpret_cast<WindowData*>(GetWindowLongPtrA(hwnd, GWL_USERDATA));
    std::unique_lock<std::recursive_mutex> guard(table_lock);
    WindowData* data = reinterpret_cast<WindowData*>(GetWindowLongPtrA(hwnd, GWL_USERDATA));
    if (data == NULL || BGI__MyWindows.recent.holds(data)) return data;
    BGI__RetainWindowData(data);
    guard.unlock();
    BGI__MyWindows.recent.add(data);
    return data;
}

// The calling thread's own current window and the process-wide one.
void make_current(int window) {
    BGI__MyWindows.chose = true;
    BGI__MyWindows.own = window;
    BGI__CurrentWindow.store(window, std::memory_order_release);
}

} // namespace

void RecentWindows::add(WindowData* data) {
    (void)&thread_exit; // made at the thread's first use
    WindowData* oldest = slots_.back();
    for (size_t i = slots_.size() - 1; i > 0; --i)
        slots_[i] = slots_[i - 1];
    slots_[0] = data;
    drop(oldest);
}

std::unique_lock<std::recursive_mutex> BGI__LockWindowTable() {
    return std::unique_lock<std::recursive_mutex>(table_lock);
}

int BGI__AddWindow(WindowData* data) {
    const int window = BGI__WindowCount;
    data->number = window;
    BGI__RetainWindowData(data);
    records.push_back(data);
    BGI__WindowTable.push_back(data->hwnd);
    BGI__WindowCount = window + 1;
    make_current(window);
    return window;
}

HWND BGI__ClaimWindowForClosing(int window) {
    if (!is_open_window(window) || records[window]->close_claimed) return NULL;
    records[window]->close_claimed = true;
    return BGI__WindowTable[window];
}

void BGI__RemoveWindow(int window) {
    WindowData* data = NULL;
    {
        std::lock_guard<std::recursive_mutex> guard(table_lock);
        if (!is_open_window(window)) return;
        data = records[window];
        records[window] = NULL;
        BGI__WindowTable[window] = NULL;
        data->removed.store(true, std::memory_order_release);
        int expected = window;
        BGI__CurrentWindow.compare_exchange_strong(expected, NO_CURRENT_WINDOW);
        if (BGI__MyWindows.own == window) BGI__MyWindows.own = NO_CURRENT_WINDOW;
    }
    BGI__MyWindows.recent.forget(window);
    BGI__ReleaseWindowData(data);
}

HWND BGI__WindowOfNumber(int window) {
    return is_open_window(window) ? BGI__WindowTable[window] : NULL;
}

HWND BGI__CurrentWindowHandle(void) {
    std::lock_guard<std::recursive_mutex> guard(table_lock);
    return BGI__WindowOfNumber(BGI__CurrentWindow.load(std::memory_order_relaxed));
}

void BGI__DetachWindowData(HWND hwnd) {
    std::lock_guard<std::recursive_mutex> guard(table_lock);
    SetWindowLongPtrA(hwnd, GWL_USERDATA, 0);
}

WindowData* BGI__GetWindowDataPtr(HWND hwnd) {
    return hwnd == NULL ? current_record() : record_of_window(hwnd);
}

WindowData* BGI__GetDrawingRecord() {
    WindowData* data = current_record_or_null();
    if (data == NULL) no_current_window();
    return data;
}

bool BGI__BeforeInitgraph(const WindowData* data) {
    return data == unopened_record();
}

int BGI__CurrentWindowNumber() {
    if (!BGI__MyWindows.chose) return BGI__CurrentWindow.load(std::memory_order_acquire);
    if (BGI__MyWindows.own < 0) return NO_CURRENT_WINDOW;
    if (WindowData* data = BGI__MyWindows.recent.by_number(BGI__MyWindows.own))
        if (!data->removed.load(std::memory_order_acquire)) return BGI__MyWindows.own;
    // Another thread may have closed this thread's own window.
    std::lock_guard<std::recursive_mutex> guard(table_lock);
    return is_open_window(BGI__MyWindows.own) ? BGI__MyWindows.own : NO_CURRENT_WINDOW;
}

WindowData* BGI__FindCurrentWindowData() {
    return current_record_or_null();
}

int getcurrentwindow(void) {
    return BGI__CurrentWindowNumber();
}

void setcurrentwindow(int window) {
    std::lock_guard<std::recursive_mutex> guard(table_lock);
    if (is_open_window(window)) make_current(window);
}
