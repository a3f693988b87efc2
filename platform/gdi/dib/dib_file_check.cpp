// TwCheckBitmapFile and TwCheckPackedDIB: the checked layouts of BMP files
// and DIBs, for readers that hold the bytes themselves.
#include "gdi/dib/dib_layout.h"

#include "tw/dib.h"
#include "tw/kernel.h"

#include <cstring>

using namespace tw::gdi::dib;

// `head` holds the first `headBytes` bytes of the file, while `fileSize` is its full length. Core
// headers, bit fields and offsets beyond 32 bits are refused, the last because the result stores
// offsets as DWORDs. `layout` is written only on success.
BOOL WINAPI tw::TwCheckBitmapFile(const void* head, DWORD headBytes, uint64_t fileSize,
                                  TW_BITMAPFILELAYOUT* layout) {
    Header h;
    Layout l;
    if (!head || !layout ||
        !layout_bmp_file(static_cast<const uint8_t*>(head), headBytes, fileSize, h, l) ||
        h.size == sizeof(BITMAPCOREHEADER) || l.compression == BI_BITFIELDS ||
        l.bits_offset > UINT32_MAX || l.table_offset > UINT32_MAX) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    layout->colors = l.colours;
    layout->colorsOffset = static_cast<DWORD>(l.table_offset);
    layout->bitsOffset = static_cast<DWORD>(l.bits_offset);
    layout->imageSize = l.image_size;
    // Reported without being compared with the image size here; TwCheckPackedDIB requires the two
    // to be equal.
    layout->bitsInFile = l.bits_present;
    layout->compression = l.compression;
    return TRUE;
}

BOOL WINAPI tw::TwCheckPackedDIB(const void* dib, size_t size) {
    const auto* data = static_cast<const uint8_t*>(dib);
    Header h;
    Layout l;
    uint32_t masks[3] = {0, 0, 0};
    // The masks would follow the 40-byte info header, so 52 bytes are needed to read them. With
    // fewer, layout_dib is given null.
    const bool has_masks = size >= sizeof(BITMAPINFOHEADER) + sizeof masks;
    if (data && has_masks) std::memcpy(masks, data + sizeof(BITMAPINFOHEADER), sizeof masks);
    if (!data || !read_header(data, size, h) ||
        !layout_dib(h, has_masks ? masks : nullptr, 0, size, l) || l.bits_present != l.image_size) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}
