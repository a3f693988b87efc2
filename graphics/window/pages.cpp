// Pages, the drawing-context lock and refresh.
#include "window/window_internal.h"

#include <algorithm>

std::atomic<DWORD> BGI__LockTimeoutMs{5000};

static bool is_page(int page) {
    return page >= 0 && page < 4;
}

// The screen shows `page` in place and the program is about to draw on it:
// the screen shows the visual page in place instead when that is another
// one (it has been asked to repaint all of it since), and otherwise keeps a
// copy of its own. Called with dc_mutex and the page's lock held.
static void stop_showing_in_place(WindowData* data, int page) {
    const int visual = data->visual_page.load(std::memory_order_relaxed);
    if (visual != page && data->page_dc[visual] != NULL &&
        TwShowInPlace(data->hwnd, data->page_dc[visual], data->page_dc[page])) {
        data->shown_in_place = visual;
        return;
    }
    TwKeepOwnScreen(data->hwnd, data->page_dc[page]);
    int expected = page;
    data->shown_in_place.compare_exchange_strong(expected, -1);
}

// A wait that runs out leaves the lock untaken and answers NULL: the caller
// draws nothing and its release is refused by the mutex (not the owner). So
// does a destroyed window, whose pages are gone.
HDC BGI__LockPages(WindowData* data) {
    if (data == NULL) return NULL; // a window without its record
    if (WaitForSingleObject(data->dc_mutex, BGI__LockTimeoutMs.load(std::memory_order_relaxed)) !=
        WAIT_OBJECT_0)
        return NULL;
    if (data->closed.load(std::memory_order_relaxed)) {
        ReleaseMutex(data->dc_mutex);
        return NULL;
    }
    const int page = data->active_page.load(std::memory_order_relaxed);
    if (data->lock_depth++ == 0) {
        data->page_mutex[page].lock(); // waits while a paint shows this page
        if (data->shown_in_place.load() == page) stop_showing_in_place(data, page);
        data->locked_page = page;
        data->lock_owner.store(GetCurrentThreadId(), std::memory_order_relaxed);
    }
    return data->page_dc[page];
}

void BGI__UnlockPages(WindowData* data) {
    if (data == NULL) return;
    // A caller whose wait ran out holds nothing: only the mutex refuses it.
    if (data->lock_owner.load(std::memory_order_relaxed) == GetCurrentThreadId() &&
        --data->lock_depth == 0) {
        data->lock_owner.store(0, std::memory_order_relaxed);
        data->page_mutex[data->locked_page].unlock();
        data->locked_page = -1;
    }
    ReleaseMutex(data->dc_mutex);
}

HDC BGI__GetTarnwickDC(HWND hwnd) {
    return BGI__LockPages(BGI__GetWindowDataPtr(hwnd));
}

void BGI__ReleaseTarnwickDC(HWND hwnd) {
    BGI__UnlockPages(BGI__GetWindowDataPtr(hwnd));
}

static bool shows_active_page(const WindowData* data) {
    return data->active_page.load(std::memory_order_relaxed) ==
           data->visual_page.load(std::memory_order_relaxed);
}

static bool is_empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

static void add_to(RECT& box, const RECT& r) {
    if (is_empty(r)) return;
    if (is_empty(box)) {
        box = r;
        return;
    }
    box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
           std::max(box.bottom, r.bottom)};
}

// Marks the whole window for the visual page: nothing of it is left unmarked.
static void mark_whole(WindowData* data) {
    std::lock_guard<std::mutex> lock(data->screen_mutex);
    data->marked_page = data->visual_page.load();
    data->unmarked = RECT{0, 0, 0, 0};
    InvalidateRect(data->hwnd, NULL, FALSE);
}

// Marks `rect` (window coordinates, NULL for none) and whatever of the visual
// page no mark has asked for yet, so the screen shows all of that page as a
// whole-window mark would; a page that the screen is not known to show is
// marked whole.
static void mark_with_unmarked(WindowData* data, const RECT* rect) {
    std::lock_guard<std::mutex> lock(data->screen_mutex);
    if (data->marked_page.load() != data->visual_page.load()) {
        data->marked_page = data->visual_page.load();
        data->unmarked = RECT{0, 0, 0, 0};
        InvalidateRect(data->hwnd, NULL, FALSE);
        return;
    }
    RECT box = data->unmarked;
    if (rect != NULL) add_to(box, *rect);
    data->unmarked = RECT{0, 0, 0, 0};
    if (!is_empty(box)) InvalidateRect(data->hwnd, &box, FALSE);
}

// Drawing on `page` (window coordinates, NULL for all of it) that no mark
// asked for: kept when the screen shows that page.
static void note_unmarked(WindowData* data, int page, const RECT* rect) {
    if (data->marked_page.load() != page) return;
    const RECT all = {0, 0, data->width, data->height};
    std::lock_guard<std::mutex> lock(data->screen_mutex);
    if (data->marked_page.load() == page) add_to(data->unmarked, rect != NULL ? *rect : all);
}

// The one refresh path, for the holder of the lock whose active page is
// `dc`: turns `rect` into window coordinates, releases the lock, and marks
// the rectangle (NULL: the whole window) when the active page is the one
// shown and, for a rectangle that follows automatic refreshing, that is on.
// A text asks for its box together with what is left unmarked of the shown
// page, which shows what a whole-window mark would.
static void convert_unlock_mark(WindowData* data, HDC dc, RECT* rect, bool follows_refreshing,
                                bool with_unmarked = false) {
    if (rect != NULL) LPtoDP(dc, reinterpret_cast<POINT*>(rect), 2);
    const int page = data->locked_page;
    BGI__UnlockPages(data);
    const bool shown = shows_active_page(data);
    if (with_unmarked && shown && rect != NULL) {
        mark_with_unmarked(data, rect);
    } else if (rect == NULL) {
        if (shown)
            mark_whole(data);
        else
            note_unmarked(data, page, NULL);
    } else if (shown && (!follows_refreshing || data->refreshing)) {
        InvalidateRect(data->hwnd, rect, FALSE);
    } else {
        note_unmarked(data, page, rect);
    }
}

void BGI__RefreshAndUnlock(WindowData* data, HDC dc, RECT* rect) {
    convert_unlock_mark(data, dc, rect, true);
}

void BGI__ShowTextAndUnlock(WindowData* data, HDC dc, RECT* rect) {
    convert_unlock_mark(data, dc, rect, true, true);
}

void RefreshWindow(RECT* rect) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (rect == NULL) {
        if (shows_active_page(data)) mark_whole(data);
        return;
    }
    // Without the lock the rectangle cannot be converted; a drawing whose own
    // wait ran out has drawn nothing, so nothing is marked either.
    if (HDC dc = BGI__LockPages(data)) convert_unlock_mark(data, dc, rect, true);
}

int getactivepage(void) {
    return BGI__GetWindowDataPtr(NULL)->active_page;
}
int getvisualpage(void) {
    return BGI__GetWindowDataPtr(NULL)->visual_page;
}

void setactivepage(int page) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (is_page(page)) data->active_page = page;
}

// The page already shown asks only for what of it is not yet on its way to
// the screen; another page for the whole window.
void setvisualpage(int page) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (!is_page(page)) return;
    data->visual_page = page;
    mark_with_unmarked(data, NULL);
}

void swapbuffers(void) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (data->active_page != 0) {
        data->visual_page = 1;
        data->active_page = 0;
    } else {
        data->visual_page = 0;
        data->active_page = 1;
    }
    mark_whole(data);
}

void refreshbgi(int left, int top, int right, int bottom) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    RECT rect = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    if (HDC dc = BGI__LockPages(data)) convert_unlock_mark(data, dc, &rect, false);
}

void refreshallbgi(void) {
    RefreshWindow(NULL);
}

void setrefreshingbgi(bool value) {
    BGI__GetWindowDataPtr(NULL)->refreshing = value;
}
bool getrefreshingbgi(void) {
    return BGI__GetWindowDataPtr(NULL)->refreshing;
}
