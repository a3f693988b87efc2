// The pixels of a window's screen and their way to the server: a shared
// memory segment put with MIT-SHM where the server offers it, otherwise plain
// memory sent with PutImage in pieces that fit the request length. On a
// screen of 24-bit colour in 32-bit pixels the segment is the surface
// itself; on other screens the surface is plain memory and only the rows
// presented are converted into the segment, in the server's layout.
#pragma once

#include "backend/x11/connection.h"

#include <cstdint>
#include <vector>

namespace tw::x11 {

class ScreenImage {
  public:
    // `width` x `height` pixels, 0x00RRGGBB, cleared to black. A size of 0
    // keeps one pixel of storage so the surface never points at nothing.
    // `allow_shm` false keeps to PutImage (for comparisons).
    ScreenImage(Connection& conn, int width, int height, bool allow_shm = true);
    ~ScreenImage();
    ScreenImage(const ScreenImage&) = delete;
    ScreenImage& operator=(const ScreenImage&) = delete;

    // Null when the memory could not be had.
    uint32_t* pixels() { return pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool uses_shm() const { return shmseg_ != 0; }

    // put() sends `pixels` (the image's size, `stride` pixels a row) from now
    // on, or the image's own again for null; false when it cannot. Screens
    // whose rows are converted or sent with PutImage read any pixels; where
    // the shared segment is the image, only a segment of the image's size
    // attached to the same server (`segment`, its id) will do.
    bool read_from(const uint32_t* pixels, size_t stride, uint32_t segment);

    // Sends the rectangle [left, right) x [top, bottom) (clipped to the image)
    // to `drawable`, moved by (dx, dy), and waits until the server has read
    // it, so the pixels may be changed again at once.
    void put(xcb_drawable_t drawable, xcb_gcontext_t gc, int left, int top, int right, int bottom,
             int dx = 0, int dy = 0);

  private:
    bool attach_shm(size_t bytes);
    void put_plain(xcb_drawable_t drawable, xcb_gcontext_t gc, int x, int y, int w, int h, int dx,
                   int dy);

    Connection& conn_;
    int width_;
    int height_;
    uint32_t* pixels_ = nullptr;
    const uint32_t* source_ = nullptr; // what put() sends
    size_t source_stride_ = 0;
    uint32_t source_segment_ = 0;
    std::vector<uint32_t> plain_;
    std::vector<uint8_t> staging_; // rows in the server's layout (PutImage)
    uint8_t* shm_ = nullptr;       // the segment, rows in the server's layout
    size_t shm_row_bytes_ = 0;
    uint32_t shmseg_ = 0;
};

} // namespace tw::x11
