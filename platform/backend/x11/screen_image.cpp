/*
 * Keeps a width by height array of 32-bit pixels and sends rectangles of it to a drawable, by
 * shared segment or in PutImage pieces. The constructor picks the route: a segment that is itself
 * the surface, a segment beside a plain surface, or a plain surface alone. put() takes its pixels
 * from source_, which read_from() can point at a caller's pixels, and borrows them without
 * copying. It ends by syncing with the server, which is what lets the caller draw again straight
 * afterwards.
 */
#include "backend/x11/screen_image.h"

#include "backend/x11/shared_segment.h"

#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tw::x11 {

ScreenImage::ScreenImage(Connection& conn, int width, int height, bool allow_shm)
    : conn_(conn), width_(std::max(width, 0)), height_(std::max(height, 0)) {
    const PixelFormat& format = conn_.format();
    shm_row_bytes_ = format.row_bytes(width_);
    // attach_shm() stands before the native() test on purpose: a converted screen also needs the
    // segment, but leaves pixels_ null so that the plain surface is allocated below.
    if (allow_shm && conn_.has_shm() && attach_shm(shm_row_bytes_ * height_) && format.native())
        pixels_ = reinterpret_cast<uint32_t*>(shm_);
    if (!pixels_) {
        try {
            plain_.assign(std::max<size_t>(1, static_cast<size_t>(width_) * height_), 0);
            pixels_ = plain_.data();
        } catch (const std::bad_alloc&) {
            pixels_ = nullptr;
        }
    }
    // Has to come last, since it copies pixels_ and shmseg_ as they stand now.
    read_from(nullptr, 0, 0);
}

bool ScreenImage::read_from(const uint32_t* pixels, size_t stride, uint32_t segment) {
    if (!pixels) {
        source_ = pixels_;
        source_stride_ = static_cast<size_t>(width_);
        source_segment_ = shmseg_;
        return true;
    }
    // The server reads a 24-bit screen's rows where they are: in a segment.
    const bool in_segment = shmseg_ && conn_.format().native();
    // A shared put describes its source by width_ alone, so a row gap cannot be expressed: at
    // width 800 a stride of 1024 is refused there, yet accepted where rows are converted or
    // staged. A refusal leaves the previous source in place.
    if (in_segment ? !segment || stride != static_cast<size_t>(width_)
                   : stride < static_cast<size_t>(width_))
        return false;
    source_ = pixels;
    source_stride_ = stride;
    source_segment_ = in_segment ? segment : shmseg_;
    return true;
}

bool ScreenImage::attach_shm(size_t bytes) {
    const SharedSegment seg = segment_create(conn_, bytes);
    if (!seg.addr) return false;
    shmseg_ = seg.id;
    shm_ = seg.addr;
    return true;
}

ScreenImage::~ScreenImage() {
    if (shmseg_) {
        xcb_shm_detach(conn_.xcb(), shmseg_);
        // The server has to let go of the segment before the local mapping is dropped.
        conn_.sync();
        segment_release(shm_);
    }
}

void ScreenImage::put(xcb_drawable_t drawable, xcb_gcontext_t gc, int left, int top, int right,
                      int bottom, int dx, int dy) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    if (left >= right || top >= bottom) return;
    int w = right - left;
    int h = bottom - top;
    if (shmseg_) {
        const PixelFormat& format = conn_.format();
        if (!format.native()) {
            // Converted pixels keep their place in the segment, so the same source coordinates
            // serve both layouts: left 10 at 2 bytes a pixel starts at byte 20 of its row.
            const size_t offset = static_cast<size_t>(left) * format.bytes_per_pixel();
            for (int y = top; y < bottom; y++)
                format.convert_row(source_ + static_cast<size_t>(y) * source_stride_ + left,
                                   static_cast<size_t>(w),
                                   shm_ + static_cast<size_t>(y) * shm_row_bytes_ + offset);
        }
        xcb_shm_put_image(conn_.xcb(), drawable, gc, static_cast<uint16_t>(width_),
                          static_cast<uint16_t>(height_), static_cast<uint16_t>(left),
                          static_cast<uint16_t>(top), static_cast<uint16_t>(w),
                          static_cast<uint16_t>(h), static_cast<int16_t>(left + dx),
                          static_cast<int16_t>(top + dy), format.depth(), XCB_IMAGE_FORMAT_Z_PIXMAP,
                          0, source_segment_, 0);
    } else {
        put_plain(drawable, gc, left, top, w, h, dx, dy);
    }
    conn_.sync();
}

void ScreenImage::put_plain(xcb_drawable_t drawable, xcb_gcontext_t gc, int x, int y, int w, int h,
                            int dx, int dy) {
    // PutImage carries whole rows; a request holds its header and as many
    // rows as fit in the maximum request length, each padded as the server
    // pads its rows.
    const PixelFormat& format = conn_.format();
    const size_t header = 24;
    size_t row_bytes = format.row_bytes(w);
    size_t room = conn_.max_request_bytes() > header ? conn_.max_request_bytes() - header : 0;
    // Clipping in put() leaves w and h at least 1, so the divisor and the clamp bounds hold. With
    // 262140 bytes allowed and rows of 3200, 81 rows fit, and 600 rows take 8 requests.
    int rows_per_put = static_cast<int>(std::clamp<size_t>(room / row_bytes, 1, h));
    // Rows can go out straight from the source when they are native and lie end to end; a narrower
    // rectangle or a wider stride is packed into staging_ first.
    bool whole_rows =
        format.native() && x == 0 && w == width_ && source_stride_ == static_cast<size_t>(width_);
    for (int r = 0; r < h; r += rows_per_put) {
        int n = std::min(rows_per_put, h - r);
        const uint32_t* src = source_ + static_cast<size_t>(y + r) * source_stride_ + x;
        const uint8_t* data = reinterpret_cast<const uint8_t*>(src);
        if (!whole_rows) {
            staging_.resize(row_bytes * n);
            for (int i = 0; i < n; i++)
                format.convert_row(src + i * source_stride_, static_cast<size_t>(w),
                                   staging_.data() + row_bytes * i);
            data = staging_.data();
        }
        xcb_put_image(conn_.xcb(), XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc,
                      static_cast<uint16_t>(w), static_cast<uint16_t>(n),
                      static_cast<int16_t>(x + dx), static_cast<int16_t>(y + r + dy), 0,
                      format.depth(), static_cast<uint32_t>(row_bytes * n), data);
    }
}

} // namespace tw::x11
