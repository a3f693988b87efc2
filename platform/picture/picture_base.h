// What every picture shares: its size in HIMETRIC, references, and the
// mapping of Render's HIMETRIC source rectangle to the picture's own units
// (pixels of a raster picture, the frame of a metafile).
#pragma once

#include "tw/picture.h"
#include "gdi/dc.h"
#include "picture/stretch.h"

#include <atomic>

namespace tw::picture {

class PictureBase : public IPicture {
  public:
    HRESULT get_Width(OLE_XSIZE_HIMETRIC* width) override;
    HRESULT get_Height(OLE_YSIZE_HIMETRIC* height) override;
    HRESULT Render(HDC hdc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                   OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                   LPCRECT bounds) override;
    ULONG AddRef() override;
    ULONG Release() override;

  protected:
    // A picture of `units_w` x `units_h` of its own units, shown as
    // `himetric_w` x `himetric_h` (both at least 1).
    PictureBase(LONG himetric_w, LONG himetric_h, double units_w, double units_h);
    virtual ~PictureBase() = default;
    // Draws `src` (own units, top down; reversed to mirror) into the device
    // rectangle at (x, y) of w x h pixels (w, h > 0) of `dc` (the context
    // `hdc`), within its clip.
    virtual void draw(HDC hdc, gdi::Dc& dc, int64_t x, int64_t y, int64_t w, int64_t h,
                      const SourceRect& src) = 0;

  private:
    std::atomic<ULONG> refs_{1};
    LONG himetric_w_, himetric_h_;
    double units_w_, units_h_;
};

// HIMETRIC size of `pixels` at 96 pixels per inch (at least 1).
LONG himetric_from_pixels(int64_t pixels);

// A raster picture that owns its pixels.
IPicture* make_raster_picture(Image&& img);

} // namespace tw::picture
