// getimage and putimage: rectangles of the active page to and from a buffer
// of the caller's (header, then the rows in the page's pixel format).
#include "draw/draw_frame.h"
#include "draw/refresh_rect.h"
#include "image/image_rect.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"

#include <algorithm>
#include <limits>

namespace {

const DWORD put_rops[] = {SRCCOPY, SRCINVERT, SRCPAINT, SRCAND, NOTSRCCOPY};

// Rows of 32-bit pixels the buffer holds: its pixel bytes (row length times
// rows) taken as rows of the picture's width, as many as are whole. A header
// claiming more bytes than imagesize can answer comes from no getimage (an
// unwritten or overwritten buffer): none.
int64_t WholeRows(const ImageHeader& h) {
    if (h.width <= 0 || h.height <= 0 || h.width_bytes <= 0) return 0;
    if (kImageHeaderSize + int64_t{h.height} * h.width_bytes > std::numeric_limits<unsigned>::max())
        return 0;
    return std::min<int64_t>(h.height, int64_t{h.width_bytes} * h.height / (int64_t{h.width} * 4));
}

} // namespace

extern "C" void getimage(int left, int top, int right, int bottom, void* bitmap) {
    DrawFrame frame;
    if (!frame || bitmap == NULL) return;
    const ImageRect r = ImageRect::FromCorners(left, top, right, bottom);
    const int bits_pixel = PageBitsPixel(frame.dc());
    const int64_t row_bytes = ImageRowBytes(r.width, bits_pixel);
    // A picture whose size does not fit the header (nor imagesize's answer)
    // cannot have a buffer: nothing is written.
    if (ImageBufferSize(r, bits_pixel) > std::numeric_limits<unsigned>::max() ||
        row_bytes > std::numeric_limits<int32_t>::max() || bits_pixel != 32)
        return;
    ImageHeader h{};
    h.width = static_cast<int32_t>(r.width);
    h.height = static_cast<int32_t>(r.height);
    h.width_bytes = static_cast<int32_t>(row_bytes);
    h.planes = 1;
    h.bits_pixel = static_cast<uint16_t>(bits_pixel);
    h.bits = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(ImagePixels(bitmap)));
    std::memcpy(bitmap, &h, sizeof h);
    TwGetPixelRows(frame.dc(), static_cast<int>(r.left), static_cast<int>(r.top), h.width, h.height,
                   ImagePixels(bitmap), h.width_bytes);
}

extern "C" void putimage(int left, int top, void* bitmap, int op) {
    DrawFrame frame;
    if (!frame) return;
    RECT changed = {0, 0, 0, 0};
    if (bitmap != NULL && op >= COPY_PUT && op <= NOT_PUT) {
        const ImageHeader h = ReadImageHeader(bitmap);
        const int rows = static_cast<int>(WholeRows(h));
        if (rows > 0) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            info.bmiHeader.biWidth = h.width;
            info.bmiHeader.biHeight = -rows; // top row first
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            // The DOS display's NOT_PUT turns colour number n into 15 - n,
            // as the VGA's four planes did: a copy, then each number
            // exclusive-ored with 15.
            const bool dos_not = op == NOT_PUT && dos_display();
            const int64_t right = int64_t{left} + h.width;
            changed = SaturatedRect(std::min<int64_t>(left, right), top,
                                    std::max<int64_t>(left, right), int64_t{top} + rows);
            StretchDIBits(frame.dc(), left, top, h.width, rows, 0, 0, h.width, rows,
                          ImagePixels(bitmap), &info, DIB_RGB_COLORS,
                          dos_not ? SRCCOPY : put_rops[op]);
            if (dos_not) {
                HBRUSH fifteen = CreateSolidBrush(BGI__DosPageColor(15));
                HGDIOBJ previous = SelectObject(frame.dc(), fifteen);
                PatBlt(frame.dc(), left, top, h.width, rows, PATINVERT);
                SelectObject(frame.dc(), previous);
                DeleteObject(fifteen);
            }
        }
    }
    // The whole window, whatever was drawn.
    frame.RefreshAll(changed);
}
