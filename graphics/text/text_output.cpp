// BGI text output and measurement on the current window's active page.
#include <climits>
#include <cstring>
#include <string>

#include "graphics.h"
#include "state/page_lock.h"
#include "text/dos_text.h"
#include "text/text_align.h"
#include "text/utf8_text.h"
#include "window/dos_display.h"
#include "window/window_data.h"

namespace {

// GDI takes the length as an int, so longer texts are cut at INT_MAX.
int length_of(const char* text) {
    const size_t n = std::strlen(text);
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// Draws `text` in update-position state `state`, at (x, y) unless the pages
// then use the current position. A null text draws nothing.
void DrawText(int state, int x, int y, const char* utf8_or_bytes) {
    WindowData* wd = BGI__GetDrawingRecord();
    // Lives to the end of the function, as `text` may point into it.
    std::string store;
    const char* text = TextInCodePage(utf8_or_bytes, dos_display(), store);
    if (!text) return;
    {
        PageLock lock;
        if (!lock.held()) return;
        if (dos_display()) {
            RECT changed = DosDrawText(*wd, lock.dc(), state == 1, x, y, text);
            // Refreshes just the changed rectangle, unlike the other path, which refreshes the
            // window after the lock's scope has ended.
            lock.refresh_and_release(&changed);
            return;
        }
        // Must come before TextOutA: under TA_UPDATECP it ignores x and y, and draws at the
        // current position and advances it.
        EnsureTextAlignState(*wd, state);
        TextOutA(lock.dc(), x, y, text, length_of(text));
    }
    RefreshWindow(NULL);
}

// Gives 0 by 0 for a null text, a lock not held or a failed measurement. The lock keeps the font
// from changing midway.
SIZE Measure(const char* utf8_or_bytes) {
    SIZE size{0, 0};
    WindowData* wd = BGI__GetWindowDataPtr();
    std::string store;
    const char* text = TextInCodePage(utf8_or_bytes, dos_display(), store);
    if (!text) return size;
    SettingsLock lock;
    if (lock.held() && dos_display()) return DosTextExtent(*wd, lock.dc(), text);
    if (lock.held() && !GetTextExtentPoint32A(lock.dc(), text, length_of(text), &size))
        size = SIZE{0, 0};
    return size;
}

} // namespace

extern "C" void outtext(const char* text) {
    // The zeros are placeholders, since state 1 draws at the current position.
    DrawText(1, 0, 0, text);
}

extern "C" void outtextxy(int x, int y, const char* text) {
    DrawText(0, x, y, text);
}

extern "C" int textwidth(const char* text) {
    return Measure(text).cx;
}

extern "C" int textheight(const char* text) {
    return Measure(text).cy;
}
