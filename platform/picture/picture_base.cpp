/*
 * Answers size queries, counts references and turns a Render call into one draw call on the
 * concrete picture. Render converts the HIMETRIC source to the picture's own units, makes the
 * destination extents positive and hands both to the virtual draw. The raster picture at the end
 * implements draw by stretching the pixels it owns.
 */
#include "picture/picture_base.h"

#include <algorithm>
#include <utility>

namespace tw::picture {

// Sizes are raised to 1 because Render divides by them.
PictureBase::PictureBase(LONG himetric_w, LONG himetric_h, double units_w, double units_h)
    : himetric_w_(std::max<LONG>(1, himetric_w)), himetric_h_(std::max<LONG>(1, himetric_h)),
      units_w_(units_w), units_h_(units_h) {}

HRESULT PictureBase::get_Width(OLE_XSIZE_HIMETRIC* width) {
    if (!width) return E_POINTER;
    *width = himetric_w_;
    return S_OK;
}

HRESULT PictureBase::get_Height(OLE_YSIZE_HIMETRIC* height) {
    if (!height) return E_POINTER;
    *height = himetric_h_;
    return S_OK;
}

HRESULT PictureBase::Render(HDC hdc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                            OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc,
                            OLE_YSIZE_HIMETRIC cySrc, LPCRECT) {
    gdi::Dc* dc = gdi::dc_from(hdc);
    if (!dc) return E_INVALIDARG;
    // Nothing to show counts as success, and draw is never given an empty rectangle.
    if (cx == 0 || cy == 0 || cxSrc == 0 || cySrc == 0) return S_OK;
    // HIMETRIC y counts up from the bottom edge; own units run top down.
    const double ux = units_w_ / himetric_w_, uy = units_h_ / himetric_h_;
    // With height 2540 shown as 96 units, ySrc 2540 and cySrc -2540 give y from 0 to 96, upright.
    SourceRect src{double(xSrc) * ux, (double(himetric_h_) - ySrc) * uy,
                   (double(xSrc) + cxSrc) * ux, (double(himetric_h_) - ySrc - cySrc) * uy};
    int64_t w = cx, h = cy;
    raster::Point64 p = gdi::to_device(*dc, x, y);
    if (w < 0) { // a negative extent mirrors
        p.x += w;
        w = -w;
        std::swap(src.x0, src.x1);
    }
    if (h < 0) {
        p.y += h;
        h = -h;
        std::swap(src.y0, src.y1);
    }
    draw(hdc, *dc, p.x, p.y, w, h, src);
    return S_OK;
}

ULONG PictureBase::AddRef() {
    return ++refs_;
}

ULONG PictureBase::Release() {
    // Kept in a local, as the member is gone after the delete.
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

// Adding 48, half the divisor, rounds to nearest: 96 pixels give 2540.
LONG himetric_from_pixels(int64_t pixels) {
    return static_cast<LONG>(std::max<int64_t>(1, (pixels * 2540 + 48) / 96));
}

namespace {

class RasterPicture final : public PictureBase {
  public:
    explicit RasterPicture(Image&& img)
        : PictureBase(himetric_from_pixels(img.picture_width()),
                      himetric_from_pixels(img.picture_height()), img.picture_width(),
                      img.picture_height()),
          img_(std::move(img)) {}

  private:
    void draw(HDC, gdi::Dc& dc, int64_t x, int64_t y, int64_t w, int64_t h,
              const SourceRect& src) override {
        draw_image(dc.surface, dc.clip, x, y, w, h, img_, src);
    }
    Image img_;
};

} // namespace

// The caller receives the first reference, or null when allocation fails.
IPicture* make_raster_picture(Image&& img) {
    return new (std::nothrow) RasterPicture(std::move(img));
}

} // namespace tw::picture
