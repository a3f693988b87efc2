// DIB header accessors and CreateDIB.
#include "image/dib_block.h"

namespace {

// Copying the bytes out with memcpy lets a field be read at any offset, whatever the alignment of
// the block's address.
template <typename T> T Field(const char* dib, size_t offset) {
    T v;
    std::memcpy(&v, dib + offset, sizeof v);
    return v;
}

// CreateDIB's bit counts: 0-1 give 1, 2-4 give 4, 5-8 give 8, 9-24 give 24,
// larger ones 4.
WORD NormalisedBits(unsigned short bits) {
    if (bits <= 1) return 1;
    if (bits <= 4) return 4;
    if (bits <= 8) return 8;
    if (bits <= 24) return 24;
    return 4;
}

} // namespace

extern "C" {

DWORD DIBWidth(char* dib) {
    if (DibIsInfoHeader(dib))
        return static_cast<DWORD>(Field<LONG>(dib, offsetof(BITMAPINFOHEADER, biWidth)));
    // Any header size other than 40 is taken for a core header, whose width is an unsigned 16-bit
    // field.
    return Field<WORD>(dib, offsetof(BITMAPCOREHEADER, bcWidth));
}

// A top-down DIB's negative height comes back as a large unsigned number, -2 as 4294967294;
// casting it to LONG restores the sign.
DWORD DIBHeight(char* dib) {
    if (DibIsInfoHeader(dib))
        return static_cast<DWORD>(Field<LONG>(dib, offsetof(BITMAPINFOHEADER, biHeight)));
    return Field<WORD>(dib, offsetof(BITMAPCOREHEADER, bcHeight));
}

// A nonzero biClrUsed outranks the bit count: an 8-bit DIB that declares 16 colours answers 16,
// and 256 only when the field is 0. Core headers have no such field.
WORD DIBNumColors(char* dib) {
    if (DibIsInfoHeader(dib)) {
        const DWORD used = Field<DWORD>(dib, offsetof(BITMAPINFOHEADER, biClrUsed));
        if (used != 0) return static_cast<WORD>(used);
        return DibColoursOfBits(Field<WORD>(dib, offsetof(BITMAPINFOHEADER, biBitCount)));
    }
    return DibColoursOfBits(Field<WORD>(dib, offsetof(BITMAPCOREHEADER, bcBitCount)));
}

// Bytes, not entries: 256 colours take 1024 bytes after an info header but 768 after a core
// header, whose entries are three bytes each.
WORD PaletteSize(char* dib) {
    const WORD count = DIBNumColors(dib);
    if (DibIsInfoHeader(dib)) return static_cast<WORD>(count * sizeof(RGBQUAD));
    return static_cast<WORD>(count * sizeof(RGBTRIPLE));
}

// An 8-bit info DIB with biClrUsed 0 has its pixels at 40 + 1024 = 1064. The header must be filled
// in first, since both terms are read from it.
char* FindDIBBits(char* dib) {
    return dib + DibHeaderSize(dib) + PaletteSize(dib);
}

HDIB CreateDIB(unsigned long width, unsigned long height, unsigned short bits) {
    // Sizes the header cannot hold are refused rather than cut short.
    if (width > INT32_MAX || height > INT32_MAX) return nullptr;
    const WORD bit_count = NormalisedBits(bits);
    // For 10 x 2 pixels at 8 bits a row is padded from 10 to 12 bytes, so the block takes 40 +
    // 1024 + 24 = 1088.
    const uint64_t bytes =
        sizeof(BITMAPINFOHEADER) + uint64_t{DibColoursOfBits(bit_count)} * sizeof(RGBQUAD) +
        DibImageBytes(bit_count, static_cast<LONG>(width), static_cast<LONG>(height));
    if (bytes > SIZE_MAX) return nullptr;
    HDIB dib = GlobalAlloc(GHND, static_cast<size_t>(bytes));
    if (!dib) return nullptr;
    DibLock lock(dib);
    BITMAPINFOHEADER* h = DibInfo(lock.get());
    // GHND zero-fills the block, so the fields not set here stay 0: biCompression means BI_RGB,
    // and biClrUsed makes DIBNumColors go by the bit count, which matches the table room reserved
    // above.
    h->biSize = sizeof(BITMAPINFOHEADER);
    h->biWidth = static_cast<LONG>(width);
    h->biHeight = static_cast<LONG>(height);
    h->biPlanes = 1;
    h->biBitCount = bit_count;
    return dib;
}

} // extern "C"
