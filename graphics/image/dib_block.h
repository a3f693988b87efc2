// Shared rules of the bitmap toolkit: bit counts, colour counts and row sizes
// of DIB blocks, and a locked view of a block.
#pragma once

#include "dibutil.h"
#include "twplatform.h"

#include <cstdint>
#include <cstring>

// Colour-table entries of a bit count: 2, 16 or 256 for 1, 4 or 8 bits, 0
// for any other.
inline WORD DibColoursOfBits(unsigned bits) {
    return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
}

// Bytes of one uncompressed row, in unsigned 32-bit arithmetic.
inline DWORD DibRowBytes(DWORD bits, DWORD width) {
    return (bits * width + 31) / 32 * 4;
}

// Bytes of all uncompressed rows; a top-down height counts by its size.
// Wider than 32 bits, so that an absurd size shows as one.
inline uint64_t DibImageBytes(DWORD bits, LONG width, LONG height) {
    const uint64_t row = (uint64_t{bits} * static_cast<DWORD>(width) + 31) / 32 * 4;
    return row * static_cast<uint64_t>(height < 0 ? -int64_t{height} : int64_t{height});
}

inline DWORD DibHeaderSize(const char* dib) {
    DWORD size;
    std::memcpy(&size, dib, sizeof size);
    return size;
}

inline bool DibIsInfoHeader(const char* dib) {
    return DibHeaderSize(dib) == sizeof(BITMAPINFOHEADER);
}

inline BITMAPINFOHEADER* DibInfo(void* dib) {
    return static_cast<BITMAPINFOHEADER*>(dib);
}

// Locks a block for the life of the view.
class DibLock {
  public:
    explicit DibLock(HGLOBAL h) : h_(h), p_(h ? static_cast<char*>(GlobalLock(h)) : nullptr) {}
    ~DibLock() {
        if (p_) GlobalUnlock(h_);
    }
    DibLock(const DibLock&) = delete;
    DibLock& operator=(const DibLock&) = delete;
    char* get() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // The block holds a whole DIB that can be decoded: header, colour
    // table and every pixel byte its header asks for.
    bool holds_dib() const { return p_ && TwCheckPackedDIB(p_, GlobalSize(h_)); }

  private:
    HGLOBAL h_;
    char* p_;
};

// The screen's drawing context, with a palette selected (foreground) and
// realised for the life of the view; the previous palette goes back as a
// background palette.
class ScreenWithPalette {
  public:
    explicit ScreenWithPalette(HPALETTE pal) : dc_(GetDC(nullptr)) {
        if (dc_ && pal) previous_ = SelectPalette(dc_, pal, FALSE);
        if (dc_) RealizePalette(dc_);
    }
    ~ScreenWithPalette() {
        if (!dc_) return;
        if (previous_) {
            SelectPalette(dc_, previous_, TRUE);
            RealizePalette(dc_);
        }
        ReleaseDC(nullptr, dc_);
    }
    ScreenWithPalette(const ScreenWithPalette&) = delete;
    ScreenWithPalette& operator=(const ScreenWithPalette&) = delete;
    HDC dc() const { return dc_; }

  private:
    HDC dc_;
    HPALETTE previous_ = nullptr;
};
