// A metafile picture keeps the file's bytes and plays them at each Render.
#include "picture/metafile/metafile.h"
#include "picture/picture_base.h"

#include <algorithm>
#include <new>
#include <vector>

namespace tw::picture {
namespace {

class MetafilePicture final : public PictureBase {
  public:
    MetafilePicture(std::vector<uint8_t>&& bytes, const MetafileFrame& frame, bool emf)
        : PictureBase(frame.himetric_w, frame.himetric_h, frame.width, frame.height),
          bytes_(std::move(bytes)), frame_(frame), emf_(emf) {}

  private:
    void draw(HDC hdc, gdi::Dc& dc, int64_t x, int64_t y, int64_t w, int64_t h,
              const SourceRect& src) override {
        // An empty source would make the scales below divide by zero.
        if (src.x1 == src.x0 || src.y1 == src.y0) return;
        // The destination in the context's logical coordinates.
        const double lx = double(x - dc.origin.x), ly = double(y - dc.origin.y);
        const double sx = double(w) / (src.x1 - src.x0), sy = double(h) / (src.y1 - src.y0);
        // Puts the source's first corner on (lx, ly): with frame left 10, x0 0, sx 0.5 and lx 5, e
        // is 5 - 5 = 0, and reference 10 lands on 5. A source with x1 below x0 gives a negative
        // scale and so a mirrored picture.
        const Affine to_target{
            sx, 0, 0, sy, lx - (frame_.left + src.x0) * sx, ly - (frame_.top + src.y0) * sy};
        // Holding values to a range inside LONG keeps the cast defined for huge or far-off
        // destinations.
        auto clamp = [](double v) { return static_cast<LONG>(std::clamp(v, -1e9, 1e9)); };
        const RECT clip{clamp(lx), clamp(ly), clamp(lx + double(w)), clamp(ly + double(h))};
        Playback p(hdc, to_target, clip, frame_.pixels_per_mm);
        const ByteView file{bytes_.data(), bytes_.size()};
        if (emf_)
            play_emf(file, p);
        else
            play_wmf(file, frame_, p);
    }

    std::vector<uint8_t> bytes_;
    MetafileFrame frame_;
    bool emf_;
};

HRESULT load(const uint8_t* data, size_t size, IPicture** out, bool emf) {
    const ByteView file{data, size};
    MetafileFrame frame;
    // The header is checked before the copy, so a bad file costs no allocation and leaves *out
    // untouched.
    if (!(emf ? read_emf_frame(file, frame) : read_wmf_frame(file, frame))) return E_FAIL;
    std::vector<uint8_t> bytes;
    try {
        // The picture plays from this copy, so the caller's buffer need not outlive the call.
        bytes.assign(data, data + size);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    *out = new (std::nothrow) MetafilePicture(std::move(bytes), frame, emf);
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

HRESULT load_emf(const uint8_t* data, size_t size, IPicture** out) {
    return load(data, size, out, true);
}

HRESULT load_wmf(const uint8_t* data, size_t size, IPicture** out) {
    return load(data, size, out, false);
}

} // namespace tw::picture
