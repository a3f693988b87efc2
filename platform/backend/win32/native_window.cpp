// The system's side of the Win32 backend's windows: the window class, its
// window procedure and the thread's message pump, turning the system's
// messages into NativeEvents. Includes the system's headers only.
#include "backend/win32/native.h"
#include "backend/win32/native_text.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <string>

namespace tw::win32 {

struct NativeWindow {
    HWND hwnd = nullptr;
    HDC dc = nullptr; // the class's own context, kept for the window's life
    DWORD style = 0;
    int width = 0, height = 0;
    void* user = nullptr;
    EventSink sink = nullptr;
    bool decorated = true;
    bool destroying = false;
};

namespace {

const wchar_t kClassName[] = L"TarnwickWindow";

uint32_t mouse_keys(WPARAM w) {
    uint32_t k = 0;
    if (w & MK_LBUTTON) k |= kKeyLeft;
    if (w & MK_RBUTTON) k |= kKeyRight;
    if (w & MK_MBUTTON) k |= kKeyMiddle;
    if (w & MK_SHIFT) k |= kKeyShift;
    if (w & MK_CONTROL) k |= kKeyControl;
    return k;
}

void emit(NativeWindow* w, const NativeEvent& e) {
    if (w && w->sink && !w->destroying) w->sink(w->user, e);
}

// The outer rectangle of a window of `style` whose client area is at
// (x, y) with the given size.
RECT outer_rect(DWORD style, int x, int y, int width, int height) {
    RECT r{x, y, x + width, y + height};
    AdjustWindowRectEx(&r, style, FALSE, WS_EX_APPWINDOW);
    return r;
}

void mouse_event(NativeWindow* w, NativeEvent::Kind kind, int button, bool down, WPARAM wp,
                 LPARAM lp) {
    NativeEvent e{kind};
    e.x = GET_X_LPARAM(lp);
    e.y = GET_Y_LPARAM(lp);
    e.button = button;
    e.down = down;
    e.keys = mouse_keys(wp);
    // A drag that leaves the window still reports to it.
    if (kind == NativeEvent::MouseButton) {
        if (down)
            SetCapture(w->hwnd);
        else if (!(wp & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)))
            ReleaseCapture();
    }
    emit(w, e);
}

// The window being made on this thread (none for the probe of
// native_display_usable): WM_GETMINMAXINFO comes before WM_NCCREATE.
thread_local NativeWindow* creating = nullptr;

LRESULT CALLBACK window_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* w = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!w && creating) {
        w = creating;
        w->hwnd = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(w));
    }
    if (!w) return DefWindowProcW(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        NativeEvent e{NativeEvent::Paint};
        e.left = std::max<LONG>(ps.rcPaint.left, 0);
        e.top = std::max<LONG>(ps.rcPaint.top, 0);
        e.right = std::min<LONG>(ps.rcPaint.right, w->width);
        e.bottom = std::min<LONG>(ps.rcPaint.bottom, w->height);
        if (e.left < e.right && e.top < e.bottom) emit(w, e);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE:
        mouse_event(w, NativeEvent::MouseMove, 0, false, wp, lp);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        mouse_event(w, NativeEvent::MouseButton, 0, msg == WM_LBUTTONDOWN, wp, lp);
        return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        mouse_event(w, NativeEvent::MouseButton, 1, msg == WM_RBUTTONDOWN, wp, lp);
        return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        mouse_event(w, NativeEvent::MouseButton, 2, msg == WM_MBUTTONDOWN, wp, lp);
        return 0;
    case WM_MOUSEWHEEL: {
        POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ScreenToClient(hwnd, &p);
        NativeEvent e{NativeEvent::MouseWheel};
        e.x = p.x;
        e.y = p.y;
        e.delta = GET_WHEEL_DELTA_WPARAM(wp);
        e.keys = mouse_keys(GET_KEYSTATE_WPARAM(wp));
        emit(w, e);
        return 0;
    }
    case WM_CLOSE:
        // The window service decides; the window goes when it says so.
        emit(w, NativeEvent{NativeEvent::Close});
        return 0;
    case WM_SYSCOMMAND: {
        const UINT command = wp & 0xFFF0;
        // Drags of the caption and frame (the system's own loop, with the
        // hit-test code in the low bits) stay with the system; its menu of
        // the caption's icon is the window service's, as Alt+Space opens it.
        if ((wp & 0x000F) != 0 && command != SC_MOUSEMENU) break;
        NativeEvent e{NativeEvent::SysCommand};
        e.command = command == SC_MOUSEMENU ? SC_KEYMENU : command;
        emit(w, e);
        return 0;
    }
    case WM_MOVE: {
        if (IsIconic(hwnd)) return 0;
        POINT p{0, 0};
        ClientToScreen(hwnd, &p);
        NativeEvent e{NativeEvent::Moved};
        e.x = p.x;
        e.y = p.y;
        emit(w, e);
        return 0;
    }
    case WM_GETMINMAXINFO: {
        // The client keeps the size asked for, also beyond the screen.
        auto* mm = reinterpret_cast<MINMAXINFO*>(lp);
        const RECT r = outer_rect(w->style, 0, 0, w->width, w->height);
        mm->ptMaxTrackSize.x = std::max<LONG>(mm->ptMaxTrackSize.x, r.right - r.left);
        mm->ptMaxTrackSize.y = std::max<LONG>(mm->ptMaxTrackSize.y, r.bottom - r.top);
        return 0;
    }
    case WM_NCHITTEST:
        if (!w->decorated) {
            // A window without caption is dragged by its frame.
            const LRESULT hit = DefWindowProcW(hwnd, msg, wp, lp);
            return hit == HTCLIENT || hit == HTNOWHERE ? hit : HTCAPTION;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

bool register_class() {
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_OWNDC;
        wc.lpfnWndProc = window_proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        wc.lpszClassName = kClassName;
        return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }();
    return registered;
}

NativeWindow* ours(HWND hwnd) {
    if (!hwnd || GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(window_proc))
        return nullptr;
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Keys go to the window service with the character they make, which the
// system's TranslateMessage posts at once as WM_CHAR (WM_SYSCHAR with Alt).
void key_message(NativeWindow* w, MSG& m) {
    NativeEvent e{NativeEvent::Key};
    e.down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
    e.sys = m.message == WM_SYSKEYDOWN || m.message == WM_SYSKEYUP;
    e.vk = static_cast<uint32_t>(m.wParam);
    e.key_bits = static_cast<intptr_t>(m.lParam);
    if (e.down) {
        TranslateMessage(&m);
        MSG c;
        if (PeekMessageW(&c, m.hwnd, WM_CHAR, WM_SYSDEADCHAR, PM_REMOVE) &&
            (c.message == WM_CHAR || c.message == WM_SYSCHAR))
            e.ch = static_cast<int>(c.wParam & 0xFFFF);
    }
    emit(w, e);
}

} // namespace

NativeWindow* native_create(const NativeSpec& spec) {
    if (!register_class()) return nullptr;
    auto* w = new NativeWindow;
    w->width = spec.width;
    w->height = spec.height;
    w->user = spec.user;
    w->sink = spec.sink;
    w->decorated = spec.decorated;
    w->style = spec.decorated ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
                              : WS_POPUP | WS_DLGFRAME;
    const RECT r = outer_rect(w->style, spec.client_x, spec.client_y, spec.width, spec.height);
    const std::wstring title = wide_from_cp1252(spec.title);
    creating = w;
    HWND hwnd = CreateWindowExW(WS_EX_APPWINDOW, kClassName, title.c_str(), w->style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    creating = nullptr;
    if (!hwnd) {
        delete w;
        return nullptr;
    }
    w->dc = GetDC(hwnd);
    return w;
}

void native_destroy(NativeWindow* w) {
    if (!w) return;
    w->destroying = true;
    if (GetCapture() == w->hwnd) ReleaseCapture();
    ReleaseDC(w->hwnd, w->dc);
    DestroyWindow(w->hwnd);
    delete w;
}

void native_show(NativeWindow* w, bool visible) {
    ShowWindow(w->hwnd, visible ? SW_SHOW : SW_HIDE);
    if (visible) UpdateWindow(w->hwnd);
}

void native_present(NativeWindow* w, const uint32_t* pixels, int stride, int left, int top,
                    int right, int bottom) {
    if (!pixels || left >= right || top >= bottom) return;
    // Only the rows shown, as a top-down bitmap of its own: 0x00RRGGBB in
    // memory is the system's 32-bit BI_RGB.
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = stride;
    bi.bmiHeader.biHeight = -(bottom - top);
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(w->dc, left, top, static_cast<DWORD>(right - left),
                      static_cast<DWORD>(bottom - top), left, 0, 0, static_cast<UINT>(bottom - top),
                      pixels + static_cast<size_t>(top) * stride, &bi, DIB_RGB_COLORS);
}

void native_move(NativeWindow* w, int client_x, int client_y) {
    const RECT r = outer_rect(w->style, client_x, client_y, w->width, w->height);
    SetWindowPos(w->hwnd, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void native_set_title(NativeWindow* w, const char* title) {
    SetWindowTextW(w->hwnd, wide_from_cp1252(title).c_str());
}

void native_minimize(NativeWindow* w) {
    ShowWindow(w->hwnd, SW_MINIMIZE);
}

void native_restore(NativeWindow* w) {
    ShowWindow(w->hwnd, IsIconic(w->hwnd) ? SW_RESTORE : SW_SHOW);
}

void native_begin_move(NativeWindow* w) {
    if (!(GetAsyncKeyState(VK_LBUTTON) & 0x8000)) return;
    ReleaseCapture();
    // The system's move loop, as a drag of the caption starts it.
    DefWindowProcW(w->hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

uintptr_t native_popup_menu(NativeWindow* w, const NativeMenuItem* items, int count) {
    HMENU menu = CreatePopupMenu();
    if (!menu) return 0;
    for (int i = 0; i < count; i++) {
        const NativeMenuItem& it = items[i];
        if (it.separator) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (it.grayed) flags |= MF_GRAYED;
        if (it.checked) flags |= MF_CHECKED;
        AppendMenuW(menu, flags, it.id, wide_from_cp1252(it.text).c_str());
    }
    POINT p{0, 0};
    ClientToScreen(w->hwnd, &p);
    // The menu closes on a click elsewhere only while its window is in
    // front, and a message after it lets the next popup open at once.
    SetForegroundWindow(w->hwnd);
    const BOOL chosen = TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, p.x,
        p.y, 0, w->hwnd, nullptr);
    PostMessageW(w->hwnd, WM_NULL, 0, 0);
    DestroyMenu(menu);
    return chosen > 0 ? static_cast<uintptr_t>(chosen) : 0;
}

void native_pump(int limit) {
    MSG m;
    for (int n = 0; n < limit && PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE); n++) {
        NativeWindow* w = ours(m.hwnd);
        switch (m.message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            if (w) {
                key_message(w, m);
                continue;
            }
            break;
        case WM_CHAR:
        case WM_SYSCHAR:
        case WM_DEADCHAR:
        case WM_SYSDEADCHAR:
            // Characters come with their keys; these had none.
            if (w) continue;
            break;
        default:
            break;
        }
        DispatchMessageW(&m);
    }
}

bool native_display_usable(std::string& why) {
    if (!register_class()) {
        why = "the window class could not be registered";
        return false;
    }
    // A window made and destroyed at once, never shown.
    HWND probe = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!probe) {
        const DWORD e = GetLastError();
        why = "no window can be made on this desktop";
        if (e != 0) why += " (error " + std::to_string(e) + ")";
        return false;
    }
    DestroyWindow(probe);
    return true;
}

void native_screen_size(int& width, int& height) {
    width = GetSystemMetrics(SM_CXSCREEN);
    height = GetSystemMetrics(SM_CYSCREEN);
}

int native_message_box(const char* text, const char* caption, unsigned type) {
    return MessageBoxW(nullptr, wide_from_cp1252(text).c_str(), wide_from_cp1252(caption).c_str(),
                       type | MB_SETFOREGROUND);
}

} // namespace tw::win32
