/*
 * Runs a modal dialog as a message loop of its own over a State that lives on the caller's stack.
 * run_own_dialog creates the window, hangs the State's address on it and pumps messages;
 * dialog_proc finds the State there, changes it on key presses and asks for a repaint, and the
 * loop ends once done is set. The address is attached after creation and cleared before
 * destruction, because the window procedure also runs during both. Two process-wide atomics hold
 * the window on show and the switch for these dialogs, so that other threads can read them.
 */
#include "dialogs/own_dialog.h"

#include "tw/gdi.h"
#include "tw/text.h"
#include "tw/user.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace tw::dialogs {

namespace {

constexpr int kWidth = 420, kRowHeight = 16, kRows = 12, kMargin = 8;
constexpr COLORREF kPaper = RGB(240, 240, 240), kInk = RGB(0, 0, 0), kChosen = RGB(0, 90, 200),
                   kChosenInk = RGB(255, 255, 255);

std::atomic<HWND> shown{NULL};
std::atomic<bool> forced{false};

struct State {
    std::string name;
    std::vector<std::string> list;
    // Typing changes the name but not this index, so Up and Down go on from the last entry chosen.
    int chosen = -1; // the list entry in the field, -1 for none
    int first = 0;   // the first entry shown
    bool done = false;
    bool accepted = false;
};

State* state_of(HWND hwnd) {
    return reinterpret_cast<State*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

void text(HDC dc, int x, int y, const std::string& s) {
    TextOutA(dc, x, y, s.c_str(), static_cast<int>(s.size()));
}

void paint(HWND hwnd, State& s) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    HBRUSH paper = CreateSolidBrush(kPaper);
    FillRect(dc, &client, paper);
    DeleteObject(paper);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kInk);
    text(dc, kMargin, kMargin, "Name: " + s.name + "_");
    // Entries start two rows below the name line. With 12 rows the last one ends at y 232, and the
    // key help follows at y 236.
    for (int row = 0; row < kRows && s.first + row < static_cast<int>(s.list.size()); ++row) {
        const int entry = s.first + row;
        const int y = kMargin + (row + 2) * kRowHeight;
        if (entry == s.chosen) {
            RECT bar{kMargin, y, kWidth - kMargin, y + kRowHeight};
            HBRUSH brush = CreateSolidBrush(kChosen);
            FillRect(dc, &bar, brush);
            DeleteObject(brush);
        }
        SetTextColor(dc, entry == s.chosen ? kChosenInk : kInk);
        // Files by their own names: the field shows their folder.
        const std::string& item = s.list[entry];
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole string.
        text(dc, kMargin + 4, y, item.substr(item.rfind('/') + 1));
    }
    SetTextColor(dc, kInk);
    text(dc, kMargin, kMargin + (kRows + 2) * kRowHeight + 4,
         "Enter: OK   Esc: Cancel   Up/Down: choose");
    EndPaint(hwnd, &ps);
}

// Clamps the entry, so the ends of the list don't wrap around. With nothing chosen (-1), Up asks
// for -2 and Down for 0, and both land on entry 0. The view then scrolls just far enough to show
// the choice: entry 12 with first at 0 moves first to 1.
void choose(HWND hwnd, State& s, int entry) {
    if (s.list.empty()) return;
    s.chosen = std::clamp(entry, 0, static_cast<int>(s.list.size()) - 1);
    s.name = s.list[s.chosen];
    if (s.chosen < s.first) s.first = s.chosen;
    if (s.chosen >= s.first + kRows) s.first = s.chosen - kRows + 1;
    InvalidateRect(hwnd, NULL, FALSE);
}

LRESULT CALLBACK dialog_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    State* s = state_of(hwnd);
    // Messages sent while the window is created or destroyed find no State and take the default
    // path.
    if (s == NULL) return DefWindowProcA(hwnd, message, wparam, lparam);
    switch (message) {
    case WM_PAINT:
        paint(hwnd, *s);
        return 0;
    case WM_KEYDOWN:
        if (wparam == VK_UP) choose(hwnd, *s, s->chosen - 1);
        if (wparam == VK_DOWN) choose(hwnd, *s, s->chosen + 1);
        return 0;
    case WM_CHAR: {
        const auto c = static_cast<unsigned char>(wparam);
        if (c == '\r' || c == 27) {
            s->done = true;
            s->accepted = c == '\r';
        } else if (c == 8) {
            if (!s->name.empty()) s->name.pop_back();
        } else if (c >= 32 && s->name.size() < 260) {
            s->name += static_cast<char>(c);
        }
        // No erase is needed, since paint fills the whole client area first.
        InvalidateRect(hwnd, NULL, FALSE);
        return 0;
    }
    case WM_CLOSE:
        s->done = true;
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}

const char* dialog_class() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = dialog_proc;
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = "TarnwickOwnDialog";
        RegisterClassExA(&wc);
    });
    return "TarnwickOwnDialog";
}

} // namespace

std::optional<std::string> run_own_dialog(const std::string& title, const std::string& name,
                                          const std::vector<std::string>& list) {
    State s;
    s.name = name;
    s.list = list;
    const auto found = std::find(list.begin(), list.end(), name);
    if (found != list.end()) s.chosen = static_cast<int>(found - list.begin());
    if (s.chosen >= kRows) s.first = s.chosen - kRows + 1;
    // Two margins, 15 rows and a gap of 4 make a client height of 260; the caption and frames are
    // added on top.
    const int height = kMargin * 2 + (kRows + 3) * kRowHeight + 4;
    HWND hwnd = CreateWindowExA(
        0, dialog_class(), title.c_str(), WS_CAPTION | WS_SYSMENU, CW_USEDEFAULT, CW_USEDEFAULT,
        kWidth + 2 * GetSystemMetrics(SM_CXDLGFRAME),
        height + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME), NULL, NULL,
        NULL, NULL);
    if (hwnd == NULL) return std::nullopt;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&s));
    ShowWindow(hwnd, SW_SHOW);
    InvalidateRect(hwnd, NULL, FALSE);
    shown.store(hwnd);
    bool quit = false;
    MSG msg;
    while (!s.done) {
        const BOOL got = GetMessageA(&msg, NULL, 0, 0);
        if (got <= 0) { // the thread is asked to end: so is the dialog
            quit = got == 0;
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    shown.store(NULL);
    // Destroying the window sends it more messages, which must not reach a State that is about to
    // go out of scope.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    DestroyWindow(hwnd);
    // The loop above consumed WM_QUIT, so it is posted again with its exit code for the caller's
    // own message loop.
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
    if (!s.accepted || s.name.empty()) return std::nullopt;
    return s.name;
}

HWND own_dialog_window() {
    return shown.load();
}

bool own_dialogs_wanted() {
    return forced.load();
}

void use_own_dialogs(bool on) {
    forced.store(on);
}

} // namespace tw::dialogs
