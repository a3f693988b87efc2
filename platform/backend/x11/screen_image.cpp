#include "backend/x11/screen_image.h"

#include <xcb/shm.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tw::x11 {

ScreenImage::ScreenImage(Connection& conn, int width, int height, bool allow_shm)
    : conn_(conn), width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // Pixels in another layout than the surface's are converted row by row
    // on their way out, so they never share the surface's memory.
    if (!allow_shm || !conn_.format().native() || !conn_.has_shm() || !attach_shm()) {
        try {
            plain_.assign(std::max<size_t>(1, static_cast<size_t>(width_) * height_), 0);
            pixels_ = plain_.data();
        } catch (const std::bad_alloc&) {
            pixels_ = nullptr;
        }
    }
}

bool ScreenImage::attach_shm() {
    size_t bytes = std::max<size_t>(4, static_cast<size_t>(width_) * height_ * 4);
    shmid_ = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (shmid_ < 0) return false;
    void* addr = shmat(shmid_, nullptr, 0);
    if (addr == reinterpret_cast<void*>(-1)) {
        shmctl(shmid_, IPC_RMID, nullptr);
        shmid_ = -1;
        return false;
    }
    uint32_t seg = xcb_generate_id(conn_.xcb());
    xcb_generic_error_t* err =
        xcb_request_check(conn_.xcb(), xcb_shm_attach_checked(conn_.xcb(), seg, shmid_, 0));
    // Once the server holds it, the segment goes away with its last user.
    shmctl(shmid_, IPC_RMID, nullptr);
    if (err) {
        std::free(err);
        shmdt(addr);
        shmid_ = -1;
        return false;
    }
    // A new segment is zero-filled: black, with no page touched yet.
    shmseg_ = seg;
    pixels_ = static_cast<uint32_t*>(addr);
    return true;
}

ScreenImage::~ScreenImage() {
    if (shmseg_) {
        xcb_shm_detach(conn_.xcb(), shmseg_);
        conn_.sync();
        shmdt(pixels_);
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
        xcb_shm_put_image(
            conn_.xcb(), drawable, gc, static_cast<uint16_t>(width_),
            static_cast<uint16_t>(height_), static_cast<uint16_t>(left), static_cast<uint16_t>(top),
            static_cast<uint16_t>(w), static_cast<uint16_t>(h), static_cast<int16_t>(left + dx),
            static_cast<int16_t>(top + dy), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0, shmseg_, 0);
    } else {
        put_plain(drawable, gc, left, top, w, h, dx, dy);
    }
    conn_.sync();
}

void ScreenImage::put_plain(xcb_drawable_t drawable, xcb_gcontext_t gc, int x, int y, int w, int h,
                            int dx, int dy) {
    // PutImage carries whole rows; a request holds its header and as many
    // rows as fit in the maximum request length. Rows are padded to 32 bits.
    const PixelFormat& format = conn_.format();
    const size_t header = 24;
    size_t row_bytes = (static_cast<size_t>(w) * format.bytes_per_pixel() + 3) & ~size_t{3};
    size_t room = conn_.max_request_bytes() > header ? conn_.max_request_bytes() - header : 0;
    int rows_per_put = static_cast<int>(std::clamp<size_t>(room / row_bytes, 1, h));
    bool whole_rows = format.native() && x == 0 && w == width_;
    for (int r = 0; r < h; r += rows_per_put) {
        int n = std::min(rows_per_put, h - r);
        const uint32_t* src = pixels_ + static_cast<size_t>(y + r) * width_ + x;
        const uint8_t* data = reinterpret_cast<const uint8_t*>(src);
        if (!whole_rows) {
            staging_.resize(row_bytes * n);
            for (int i = 0; i < n; i++)
                format.convert_row(src + static_cast<size_t>(i) * width_, static_cast<size_t>(w),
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
