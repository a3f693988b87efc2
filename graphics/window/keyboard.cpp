// Keyboard: the window thread queues keys, the program's thread reads them.
#include "window/dos_display.h"
#include "window/window_internal.h"

#include <cstdio>

namespace {
struct SpecialKey {
    WPARAM virtual_key;
    char code;
};
// Keys queued as 0 followed by their scan code.
const SpecialKey special_keys[] = {
    {VK_CLEAR, 76},  {VK_PRIOR, 73}, {VK_NEXT, 81},  {VK_END, 79},  {VK_HOME, 71},
    {VK_LEFT, 75},   {VK_UP, 72},    {VK_RIGHT, 77}, {VK_DOWN, 80}, {VK_INSERT, 82},
    {VK_DELETE, 83}, {VK_F1, 59},    {VK_F2, 60},    {VK_F3, 61},   {VK_F4, 62},
    {VK_F5, 63},     {VK_F6, 64},    {VK_F7, 65},    {VK_F8, 66},   {VK_F9, 67},
};
// And on the DOS display, as Turbo C's getch gave it (F11 and F12 it never
// saw: the BIOS call it read keys through drops them).
const SpecialKey dos_special_keys[] = {{VK_F10, 68}};

void queue_special(WindowData* data, char code) {
    data->key_queue.push(0);
    data->key_queue.push(code);
    SetEvent(data->key_event);
}

// Turbo C's code of a key pressed with Alt: a letter's scan code, 120 to 129
// for 1 ... 9, 0; 0 for the others.
char dos_alt_code(WPARAM virtual_key) {
    static const char letters[] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
    if (virtual_key >= 'A' && virtual_key <= 'Z') return letters[virtual_key - 'A'];
    if (virtual_key >= '1' && virtual_key <= '9') return static_cast<char>(120 + virtual_key - '1');
    if (virtual_key == '0') return static_cast<char>(129);
    return 0;
}
} // namespace

void BGI__OnKeyDown(HWND hwnd, WPARAM virtual_key, LPARAM lparam) {
    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    if (data != NULL) {
        for (const SpecialKey& key : special_keys)
            if (key.virtual_key == virtual_key) queue_special(data, key.code);
        if (dos_display()) {
            for (const SpecialKey& key : dos_special_keys)
                if (key.virtual_key == virtual_key) queue_special(data, key.code);
            // Shift+Tab, which types no character: 0 and its scan code.
            if (virtual_key == VK_TAB && GetKeyState(VK_SHIFT) < 0) queue_special(data, 15);
        }
    }
    DefWindowProcA(hwnd, WM_KEYDOWN, virtual_key, lparam);
}

// F10 (a system key on Windows) and keys with Alt, on the DOS display only:
// the Windows library queued nothing for them.
void BGI__OnSysKeyDown(HWND hwnd, WPARAM virtual_key, LPARAM lparam) {
    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    if (data != NULL && dos_display()) {
        const char code =
            virtual_key == VK_F10 && !(lparam & (LPARAM{1} << 29)) ? 68 : dos_alt_code(virtual_key);
        if (code != 0) queue_special(data, code);
    }
    DefWindowProcA(hwnd, WM_SYSKEYDOWN, virtual_key, lparam);
}

void cls_OnChar(HWND hwnd, char character, int repeat) {
    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    if (data != NULL) {
        data->key_queue.push(character);
        SetEvent(data->key_event);
    }
    DefWindowProcA(hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<LONG_PTR>(character)),
                   static_cast<LPARAM>(repeat));
}

// The classic layer's console keys, when the program has it: the DOS
// display's keys before initgraph, which without it are an error.
extern "C" int BGI__ConsoleGetch(void) __attribute__((weak));
extern "C" int BGI__ConsoleKbhit(void) __attribute__((weak));

// Keys before initgraph without the console: the error box, and the end.
static int no_keys_yet() {
    BGI__GetDrawingRecord();
    return 0;
}

// A prompt written without a newline shows before the program waits.
int kbhit(void) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    fflush(stdout);
    if (BGI__BeforeInitgraph(data)) return BGI__ConsoleKbhit ? BGI__ConsoleKbhit() : no_keys_yet();
    return data->key_queue.empty() ? 0 : 1;
}

// Returns 0, as for no key, once the window is destroyed while it waits.
int getch(void) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    fflush(stdout);
    if (BGI__BeforeInitgraph(data)) return BGI__ConsoleGetch ? BGI__ConsoleGetch() : no_keys_yet();
    if (!data->key_queue.empty()) ResetEvent(data->key_event);
    for (;;) {
        // Turbo C's getch gave bytes 0 to 255; the Windows library's its chars.
        if (std::optional<char> key = data->key_queue.pop())
            return dos_display() ? static_cast<unsigned char>(*key)
                                 : static_cast<signed char>(*key);
        if (data->closed) return 0;
        WaitForSingleObject(data->key_event, INFINITE);
    }
}
