// TwCheckBitmapFile: the checked layout of a BMP file, for readers that read
// the file themselves.
#include "gdi/dib/dib_layout.h"

#include "tw/dib.h"
#include "tw/kernel.h"

using namespace tw::gdi::dib;

extern "C" BOOL WINAPI TwCheckBitmapFile(const void* head, DWORD headBytes, uint64_t fileSize,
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
    layout->bitsInFile = l.bits_present;
    layout->compression = l.compression;
    return TRUE;
}
