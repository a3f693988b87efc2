// CreateWindowExA.
#include "user/metrics.h"
#include "user/backend_choice.h"
#include "user/system_menu.h"
#include "user/window.h"
#include "user/window_class.h"

#include "kernel/error_detail.h"
#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <string>

namespace tw::user {

namespace {

constexpr int kDefaultWidth = 640, kDefaultHeight = 480;

struct Frame {
    int x = 0, y = 0, caption = 0;
};

// Chooses one side width, the sizing frame winning over the dialog frame and that over the plain
// border. WS_CAPTION consists of the WS_BORDER and WS_DLGFRAME bits, so the caption test needs
// both set; a captioned window without WS_THICKFRAME gets the dialog frame.
Frame frame_of(DWORD style) {
    Frame f;
    if ((style & WS_CAPTION) == WS_CAPTION) f.caption = kCaptionHeight;
    int side = 0;
    if (style & WS_THICKFRAME)
        side = kSizingFrame;
    else if (style & WS_DLGFRAME)
        side = kDialogFrame;
    else if (style & WS_BORDER)
        side = kBorder;
    f.x = f.y = side;
    return f;
}

// Client extent of an outer extent; negative results become 0.
int64_t client_extent(int outer, int frames, int caption) {
    // The frame counts on both sides, the caption once: an outer height of 200 with frame 4 and
    // caption 20 leaves 172, and an outer height of 10 gives -18, so 0. 64-bit arithmetic keeps
    // extreme arguments from overflowing.
    return std::max<int64_t>(0, int64_t{outer} - 2 * int64_t{frames} - caption);
}

} // namespace

} // namespace tw::user

using namespace tw;
using namespace tw::user;

HWND WINAPI tw::CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                                int x, int y, int width, int height, HWND parent, HMENU menu,
                                HINSTANCE instance, LPVOID param) {
    std::optional<WindowClass> cls = find_class(class_name);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const Frame f = frame_of(style);
    // A default width makes the height default too.
    const bool default_size = width == CW_USEDEFAULT;
    const int64_t cw = default_size ? kDefaultWidth : client_extent(width, f.x, 0);
    const int64_t ch = default_size ? kDefaultHeight : client_extent(height, f.y, f.caption);
    if (cw > kMaxClientSize || ch > kMaxClientSize) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }

    auto* w = new Window;
    w->proc.store(cls->proc);
    w->class_style = cls->style;
    w->class_cursor = cls->cursor;
    w->instance = instance;
    w->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    w->ex_style = ex_style;
    w->id = reinterpret_cast<LONG_PTR>(menu);
    // With a default x, y is ignored too.
    w->x = x == CW_USEDEFAULT ? 0 : clamp_position(x);
    w->y = x == CW_USEDEFAULT ? 0 : clamp_position(y);
    w->frame_x = f.x;
    w->frame_y = f.y;
    w->caption = f.caption;
    w->client_w = static_cast<int>(cw);
    w->client_h = static_cast<int>(ch);
    w->title = window_name ? window_name : "";
    w->owner = this_queue_ptr();
    auto hwnd = static_cast<HWND>(handle_insert(w));
    if (!hwnd) return nullptr;
    w->self = hwnd;
    ThreadQueue& q = *w->owner;
    q.windows.push_back(hwnd);

    std::string refused;
    if (!q.connection) q.connection = backend::current().connect(refused);
    backend::WindowDesc desc;
    desc.hwnd = hwnd;
    desc.title = w->title;
    desc.x = w->x;
    desc.y = w->y;
    desc.client_width = w->client_w;
    desc.client_height = w->client_h;
    desc.frame_x = f.x;
    desc.frame_y = f.y;
    desc.caption = f.caption;
    desc.decorated = f.caption > 0;
    if (q.connection) w->screen = q.connection->create_window(desc);
    if (!w->screen) {
        discard_window(hwnd);
        if (!q.connection)
            kernel::set_last_error_text("Cannot open the window: " + refused + ".");
        else
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (style & WS_SYSMENU) w->system_menu = create_system_menu();

    CREATESTRUCTA cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = w->x;
    cs.y = w->y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = window_name;
    cs.lpszClass = class_name;
    cs.dwExStyle = ex_style;
    const auto cs_param = reinterpret_cast<LPARAM>(&cs);
    if (!call_proc(*w, WM_NCCREATE, 0, cs_param)) {
        discard_window(hwnd);
        return nullptr;
    }
    if (call_proc(*w, WM_CREATE, 0, cs_param) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    call_proc(*w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w->client_w, w->client_h));
    POINT o = w->client_origin();
    call_proc(*w, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}
