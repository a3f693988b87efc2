// Single pixels, read and written through the active page's view
// (BGI__TakePageViews): no platform call for the pixel itself.
#include "state/color_map.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/thread_windows.h"

namespace {

// The pixel at device (x, y) when drawing may touch it, else NULL.
inline uint32_t* ViewPixel(const TwPixelView& view, int64_t x, int64_t y) {
    if (x < view.clip.left || x >= view.clip.right || y < view.clip.top || y >= view.clip.bottom)
        return NULL;
    return view.bits + y * view.stride + x;
}

// What a call that changes no pixel changed.
constexpr RECT kNothing = {0, 0, 0, 0};

} // namespace

extern "C" void putpixel(int x, int y, int color) {
    const COLORREF c = BGI__RGBOfColor(color);
    WindowData* wd = BGI__DrawingRecord();
    const int page = BGI__LockActivePage(wd);
    if (page < 0) return;
    const TwPixelView& view = wd->page_view[page];
    const int64_t dx = int64_t{x} + view.origin.x, dy = int64_t{y} + view.origin.y;
    uint32_t* p = ViewPixel(view, dx, dy);
    if (p == NULL) { // outside the page or the viewport: nothing changes
        BGI__UnlockChanged(wd, &kNothing);
        return;
    }
    *p = TwPixelOfColor(c);
    BGI__MarkPixelAndUnlock(wd, int(dx), int(dy)); // inside the page: in int range
}

extern "C" int getpixel(int x, int y) {
    WindowData* wd = BGI__DrawingRecord();
    const int page = BGI__LockForReading(wd);
    if (page < 0) return -1;
    const TwPixelView& view = wd->page_view[page];
    const uint32_t* p = ViewPixel(view, int64_t{x} + view.origin.x, int64_t{y} + view.origin.y);
    const uint32_t pixel = p != NULL ? *p : 0;
    BGI__UnlockReading(wd);
    if (p == NULL) return -1;
    const COLORREF value = TwColorOfPixel(pixel & 0x00FFFFFF);
    if (dos_display()) return BGI__DosColorNumber(value);
    return BGI__ColorFromRGB(value);
}

extern "C" int getdisplaycolor(int color) {
    const int old = getpixel(0, 0);
    putpixel(0, 0, color);
    const int result = getpixel(0, 0);
    putpixel(0, 0, old);
    return result;
}
