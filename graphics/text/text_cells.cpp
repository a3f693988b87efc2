/*
 * Draws and scrolls BIOS-style character cells on the current window's active page, and passes
 * window openings and closings on to a registered hook. Both cell calls look up the window, then
 * hold a WholePage, which locks the pages and puts the viewport, clip region, mix mode and text
 * colour back when it leaves scope. The rectangle reported through Changed is refreshed at that
 * moment, so it has to be reported while the object lives. Cell positions are turned into pixels
 * in 64 bits and cut to the page.
 */
#include "text/text_cells.h"

#include <algorithm>
#include <atomic>
#include <climits>

#include "graphics.h"
#include "text/rom_font.h"
#include "text/text_mask.h"
#include "window/dos_display.h"
#include "window/window_internal.h"

namespace {

constexpr int cell_width = 8;

// The BIOS's character cells in graphics mode: 8 x 8 on screens of 200
// lines, 8 x 14 on those of 350, 8 x 16 from 400 lines on (25 rows, or 30
// at 480).
int CellHeight(int screen_height) {
    return screen_height >= 400 ? 16 : screen_height >= 350 ? 14 : 8;
}

// Null means nobody is registered. Callers load the pointer once into a local, so the test and the
// call see the same value even if another thread replaces it.
std::atomic<BGI__TextScreenHook> hook{nullptr};
std::atomic<BGI__TextScreenCatchUp> catch_up{nullptr};

// The current window's record, or NULL: unlike BGI__GetWindowDataPtr, no
// window is no error here (the console writes whether one is open or not).
WindowData* current_window() {
    const int number = BGI__CurrentWindowNumber();
    if (number < 0) return NULL;
    HWND hwnd;
    {
        // The table stays locked for the handle lookup alone and is released before the record is
        // fetched.
        auto table = BGI__LockWindowTable();
        hwnd = BGI__WindowOfNumber(number);
    }
    return hwnd ? BGI__GetWindowDataPtr(hwnd) : NULL;
}

// The active page with its viewport set aside for the length of a scope:
// the BIOS knew nothing of BGI viewports.
class WholePage {
  public:
    // When the pages can't be locked, dc() is null and the destructor does nothing; callers test
    // it before drawing.
    explicit WholePage(WindowData* wd) : wd_(wd), dc_(BGI__LockPages(wd)) {
        if (!dc_) return;
        SetViewportOrgEx(dc_, 0, 0, &origin_);
        // GetClipRgn copies into a region that must already exist, and returns 1 only if the page
        // has one. Otherwise clip_ becomes NULL, which on restoring means no clipping.
        clip_ = CreateRectRgn(0, 0, 0, 0);
        if (GetClipRgn(dc_, clip_) != 1) {
            DeleteObject(clip_);
            clip_ = NULL;
        }
        SelectClipRgn(dc_, NULL);
        rop_ = SetROP2(dc_, R2_COPYPEN);
        text_ = GetTextColor(dc_);
    }
    ~WholePage() {
        if (!dc_) return;
        SetTextColor(dc_, text_);
        SetROP2(dc_, rop_);
        // The page keeps its own copy of the region, so clip_ can be deleted afterwards.
        SelectClipRgn(dc_, clip_);
        if (clip_) DeleteObject(clip_);
        SetViewportOrgEx(dc_, origin_.x, origin_.y, NULL);
        // The changed rectangle in the restored logical coordinates.
        changed_.left -= origin_.x, changed_.right -= origin_.x;
        // With a viewport at (100, 50), page point (108, 64) becomes logical (8, 14).
        changed_.top -= origin_.y, changed_.bottom -= origin_.y;
        BGI__RefreshAndUnlock(wd_, &changed_);
    }
    WholePage(const WholePage&) = delete;
    WholePage& operator=(const WholePage&) = delete;

    HDC dc() const { return dc_; }
    void Changed(const RECT& r) {
        if (r.left >= r.right || r.top >= r.bottom) return;
        // The first rectangle replaces the empty one; a union with it would stretch the refresh to
        // the page's corner.
        if (changed_.left >= changed_.right) {
            changed_ = r;
            return;
        }
        changed_ = {std::min(changed_.left, r.left), std::min(changed_.top, r.top),
                    std::max(changed_.right, r.right), std::max(changed_.bottom, r.bottom)};
    }

  private:
    WindowData* wd_;
    HDC dc_;
    POINT origin_{0, 0};
    HRGN clip_ = NULL;
    int rop_ = R2_COPYPEN;
    COLORREF text_ = 0;
    RECT changed_{0, 0, 0, 0};
};

// The BIOS wrote characters in graphics mode in the attribute's foreground
// colour on colour 0, the background; with bit 7 set, XORed onto the
// picture. Its scrolls brought in rows of colour 0.
void FillBackground(HDC dc, const RECT& r) {
    HBRUSH brush = CreateSolidBrush(converttorgb(BLACK));
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

} // namespace

extern "C" void BGI__SetTextScreenHook(BGI__TextScreenHook h) {
    hook.store(h);
}

extern "C" void BGI__SetTextScreenCatchUp(BGI__TextScreenCatchUp c) {
    catch_up.store(c);
}

void BGI__TextScreenCatchUpNow() {
    if (!dos_display()) return;
    if (BGI__TextScreenCatchUp c = catch_up.load()) c();
}

void BGI__TextScreenWindowOpened(int width, int height) {
    if (!dos_display()) return;
    // A 640 x 350 window reports 80 columns and 25 rows. At least 1 is passed for tiny windows,
    // because 0 by 0 is what closing reports.
    if (BGI__TextScreenHook h = hook.load())
        h(std::max(1, width / cell_width), std::max(1, height / CellHeight(height)));
}

void BGI__TextScreenWindowClosed() {
    if (!dos_display() || BGI__CurrentWindowNumber() >= 0) return;
    if (BGI__TextScreenHook h = hook.load()) h(0, 0);
}

// `cells` holds two bytes a cell, character then attribute. Returns 0 for bad arguments or without
// a window or page, and 1 otherwise, even if the cells lie wholly off the page.
extern "C" int BGI__DrawTextCells(int column, int row, const unsigned char* cells, int count) {
    WindowData* wd = current_window();
    if (!wd || !cells || column < 0 || row < 0 || count <= 0) return 0;
    const int cell_height = CellHeight(wd->height);
    // Without the font of the cells' height, another one stretched to it.
    const RomFont* font = PcRomFont(cell_height);
    // If this one is missing too, only the backgrounds are drawn.
    if (!font) font = PcRomFont(cell_height == 8 ? 16 : 8);
    WholePage page(wd);
    if (!page.dc()) return 0;
    const int64_t x0 = int64_t{column} * cell_width, y0 = int64_t{row} * cell_height;
    if (x0 >= wd->width || y0 >= wd->height) return 1;
    // Rounds up so that a cell cut by the right edge is still drawn: at x0 = 640 on a page 644
    // wide, (4 + 7) / 8 leaves one cell.
    count = static_cast<int>(std::min<int64_t>(count, (wd->width - x0 + cell_width - 1) / 8));
    const RECT whole{static_cast<LONG>(x0), static_cast<LONG>(y0),
                     static_cast<LONG>(x0 + int64_t{count} * cell_width),
                     static_cast<LONG>(y0 + cell_height)};
    // Runs of one attribute: their background, then their characters.
    for (int i = 0; i < count;) {
        const int attribute = cells[2 * i + 1];
        int end = i + 1;
        while (end < count && cells[2 * end + 1] == attribute)
            ++end;
        const RECT run{static_cast<LONG>(x0 + i * cell_width), whole.top,
                       static_cast<LONG>(x0 + end * cell_width), whole.bottom};
        // Attribute 0x87 XORs colour 7 onto the picture, so the background is left unfilled. Bits
        // 4 to 6 split runs but don't affect the colours.
        const bool xor_mix = attribute & 0x80;
        if (!xor_mix) FillBackground(page.dc(), run);
        if (font) {
            TextMask mask(run);
            for (int c = i; c < end; ++c) {
                const uint8_t* rows = font->glyph(cells[2 * c]);
                for (int y = 0; y < cell_height; ++y)
                    mask.OrByte(run.left + (c - i) * 8, y0 + y,
                                rows[y * font->height / cell_height]);
            }
            // Paint reads colour and mix mode from the page, so both are set first.
            SetTextColor(page.dc(), converttorgb(attribute & 15));
            SetROP2(page.dc(), xor_mix ? R2_XORPEN : R2_COPYPEN);
            mask.Paint(page.dc());
        }
        i = end;
    }
    page.Changed(whole);
    return 1;
}

// The corners are inclusive cells. Positive `lines` moves the picture up, negative moves it down,
// and 0 is refused.
extern "C" int BGI__ScrollTextCells(int left, int top, int right, int bottom, int lines) {
    WindowData* wd = current_window();
    if (!wd || left < 0 || top < 0 || right < left || bottom < top || lines == 0) return 0;
    const int cell_height = CellHeight(wd->height);
    WholePage page(wd);
    if (!page.dc()) return 0;
    const auto px = [](int64_t v, int64_t limit) {
        return static_cast<LONG>(std::clamp<int64_t>(v, 0, limit));
    };
    const RECT area{px(int64_t{left} * cell_width, wd->width),
                    px(int64_t{top} * cell_height, wd->height),
                    px((int64_t{right} + 1) * cell_width, wd->width),
                    px((int64_t{bottom} + 1) * cell_height, wd->height)};
    // Scrolling 5 rows of 16 pixels by 10 lines asks for 160 and is held to 80, so nothing is kept
    // and the whole area is blanked.
    const int64_t shift = std::clamp<int64_t>(int64_t{lines} * cell_height,
                                              -(area.bottom - area.top), area.bottom - area.top);
    const LONG w = area.right - area.left, h = area.bottom - area.top;
    const LONG kept = h - static_cast<LONG>(std::abs(shift));
    if (kept > 0) {
        if (shift > 0)
            BitBlt(page.dc(), area.left, area.top, w, kept, page.dc(), area.left,
                   area.top + static_cast<LONG>(shift), SRCCOPY);
        else
            BitBlt(page.dc(), area.left, area.top - static_cast<LONG>(shift), w, kept, page.dc(),
                   area.left, area.top, SRCCOPY);
    }
    // The strip the move left free: at the bottom after scrolling up, at the top after scrolling
    // down.
    const RECT blank = shift > 0 ? RECT{area.left, area.top + kept, area.right, area.bottom}
                                 : RECT{area.left, area.top, area.right, area.top + h - kept};
    FillBackground(page.dc(), blank);
    page.Changed(area);
    return 1;
}
