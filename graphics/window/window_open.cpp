// initwindow, initgraph and closegraph.
#include "window/window_internal.h"
#include "state/dos_palette.h"
#include "state/page_lock.h"
#include "window/dos_display.h"

#include "text/text_cells.h"
#include "text/utf8_text.h"
#include "user/testctl.h"

static bool class_registered = false;

// Names windows by number for the test controls.
static HWND window_by_number(int window) {
    auto table = BGI__LockWindowTable();
    return BGI__WindowOfNumber(window);
}

// Registers "BGILibrary" on the first call only; false when that fails.
static bool register_class_once() {
    auto table = BGI__LockWindowTable();
    if (class_registered) return true;
    class_registered = true;
    BGI__hInstance = NULL;
    tw::testctl::set_resolver(window_by_number);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_SAVEBITS | CS_DBLCLKS;
    wc.lpfnWndProc = WndProc;
    wc.hInstance = NULL;
    wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "BGILibrary";
    if (RegisterClassExA(&wc) == 0) {
        showerrorbox(NULL);
        return false;
    }
    return true;
}

int initwindow(int width, int height, const char* title, int left, int top, bool dbflag,
               bool closeflag) {
    if (!register_class_once()) return -1;

    WindowData* data = new WindowData;
    data->key_event = CreateEventA(NULL, FALSE, FALSE, NULL);
    data->ready_event = CreateEventA(NULL, FALSE, FALSE, NULL);
    data->width = width;
    data->height = height;
    data->init_left = left;
    data->init_top = top;
    std::string title_bytes; // a title from a source saved as UTF-8
    title = TextInCodePage(title, false, title_bytes);
    data->title = title != NULL ? title : "";
    if (data->key_event == NULL || data->ready_event == NULL) {
        showerrorbox(NULL);
        BGI__ReleaseWindowData(data);
        return -1;
    }

    HANDLE thread = CreateThread(NULL, 0, BGI__ThreadInitWindow, data, 0, &data->thread_id);
    if (thread == NULL) {
        showerrorbox(NULL);
        BGI__ReleaseWindowData(data);
        return -1;
    }
    HANDLE waits[2] = {thread, data->ready_event};
    DWORD which = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
    CloseHandle(thread);
    if (which == WAIT_OBJECT_0) {
        // The thread ended without a window; it has shown its own box.
        BGI__ReleaseWindowData(data);
        return -1;
    }
    if (which != WAIT_OBJECT_0 + 1) {
        // The wait itself failed: the thread may still use the record, so
        // it is left to it rather than freed under its feet.
        showerrorbox(NULL);
        return -1;
    }

    // The new window stays current until its set-up is done.
    auto table = BGI__LockWindowTable();
    data->close_exits = closeflag;
    data->double_buffered = dbflag;
    const int window = BGI__AddWindow(data);

    graphdefaults();
    // A black line and bar across the page, as classic set-ups end: the
    // page starts black and all of it is marked for the first paint.
    setcolor(BLACK);
    line(0, 0, width - 1, height - 1);
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, width - 1, height - 1);
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, WHITE);
    {
        SettingsLock lock(data); // every page holds the white pen and brush from the start
        if (lock.held())
            for (int page = 0; page < 4; ++page)
                BGI__TakeWantedObjects(data, page);
    }
    BGI__ShowPages(data, TW_PAGES_OPENED);
    table.unlock();
    BGI__TextScreenWindowOpened(width, height);
    return window;
}

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver) {
    (void)pathtodriver;
    int driver = graphdriver != NULL ? *graphdriver : DETECT;
    int mode = graphmode != NULL ? *graphmode : VGAHI;
    if (driver == DETECT) {
        driver = VGA;
        mode = VGAHI;
        if (graphdriver != NULL) *graphdriver = driver;
        if (graphmode != NULL) *graphmode = mode;
    }
    int width = 0, height = 0;
    bool valid = BGI__GraphSize(driver, mode, &width, &height);
    initwindow(width, height, "Tarnwick", 0, 0, false, true);
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (!valid) data->error_code = grInvalidDriver;
    // The DOS display shows a CGA or MCGA program's four-colour (or
    // two-colour) modes in their palettes.
    const bool cga = driver == CGA && mode >= CGAC0 && mode <= CGAHI;
    const bool mcga = driver == MCGA && mode >= MCGAC0 && mode <= MCGAHI;
    if (valid && dos_display() && (cga || mcga)) {
        data->cga_palette = mode <= 3 ? mode : 4;
        BGI__DosPaletteReset(data->cga_palette);
        BGI__DosPaletteShow();
    }
}

// The window stays in the table while its thread handles WM_DESTROY: a mouse
// handler that is drawing on it meanwhile still finds it.
static void close_one(int window) {
    HWND hwnd;
    {
        auto table = BGI__LockWindowTable();
        hwnd = BGI__ClaimWindowForClosing(window);
    }
    if (hwnd == NULL) return;
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    BGI__RemoveWindow(window);
    BGI__TextScreenWindowClosed();
}

void closegraph(int window) {
    if (window == CURRENT_WINDOW) {
        close_one(BGI__CurrentWindowNumber());
    } else if (window == ALL_WINDOWS) {
        int count;
        {
            auto table = BGI__LockWindowTable();
            count = BGI__WindowCount;
        }
        for (int i = 0; i < count; ++i)
            close_one(i);
    } else {
        close_one(window);
    }
}
