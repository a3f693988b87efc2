/*
 * Gives the tests direct access to the pages of a window, past the BGI drawing calls. Each helper
 * holds the page lock for its whole body, so the window thread cannot paint in between. Pixels are
 * read and cleared in the surface itself, which leaves the position and text settings alone.
 */
#include "bgi_window.h"

#include <algorithm>

#include "gdi/dc.h"

namespace {

// Holds the window's page lock: the window thread paints from the pages.
struct Locked {
    Locked() { BGI__GetTarnwickDC(); }
    ~Locked() { BGI__ReleaseTarnwickDC(); }
};

} // namespace

LOGFONTA BgiWindow::page_font(int page) const {
    Locked lock;
    LOGFONTA lf{};
    GetObjectA(GetCurrentObject(wd->page_dc[page], OBJ_FONT), sizeof lf, &lf);
    return lf;
}

std::vector<uint32_t> BgiWindow::page_pixels(int page) const {
    Locked lock;
    const tw::raster::Surface& s = tw::gdi::dc_from(wd->page_dc[page])->surface;
    std::vector<uint32_t> px;
    // Copied row by row into a packed array, so callers can index it as y * width + x.
    for (int y = 0; y < s.height; ++y)
        px.insert(px.end(), s.row(y), s.row(y) + s.width);
    return px;
}

void BgiWindow::clear_page(int page) const {
    Locked lock;
    const tw::raster::Surface& s = tw::gdi::dc_from(wd->page_dc[page])->surface;
    for (int y = 0; y < s.height; ++y)
        std::fill(s.row(y), s.row(y) + s.width, 0u);
}

void BgiWindow::set_page_background(COLORREF bk) const {
    Locked lock;
    for (HDC dc : wd->page_dc)
        SetBkColor(dc, bk);
}
