// Logical palettes of DIBs and of the screen.
#include "image/dib_block.h"

#include <atomic>
#include <cstdlib>

namespace {

// The palette GetSystemPalette made last.
std::atomic<HPALETTE> hPal{nullptr};

// A zero-filled LOGPALETTE block of `count` entries, locked while it lives.
class LogPaletteBlock {
  public:
    // The 8 bytes cover the two leading WORDs and one entry, so `count` entries fit with one to
    // spare: 256 need 1028 bytes and get 1032.
    explicit LogPaletteBlock(uint64_t count)
        : h_(GlobalAlloc(GHND, static_cast<size_t>(8 + 4 * count))),
          p_(h_ ? static_cast<LOGPALETTE*>(GlobalLock(h_)) : nullptr) {}
    ~LogPaletteBlock() {
        if (p_) GlobalUnlock(h_);
        if (h_) GlobalFree(h_);
    }
    LogPaletteBlock(const LogPaletteBlock&) = delete;
    LogPaletteBlock& operator=(const LogPaletteBlock&) = delete;
    LOGPALETTE* get() const { return p_; }

  private:
    HGLOBAL h_;
    LOGPALETTE* p_;
};

} // namespace

extern "C" {

// Answers none for a DIB without a colour table, such as 24-bit with biClrUsed 0, so
// ChangeDIBFormat fails for it too. The caller owns the palette and frees it with DeleteObject.
HPALETTE CreateDIBPalette(HDIB dib) {
    if (!dib) return nullptr;
    DibLock lock(dib);
    if (!lock) return nullptr;
    char* p = lock.get();
    const WORD count = DIBNumColors(p);
    if (count == 0) return nullptr;
    const bool info = DibIsInfoHeader(p);
    const size_t entry = info ? sizeof(RGBQUAD) : sizeof(RGBTRIPLE);
    const size_t table = info ? sizeof(BITMAPINFOHEADER) : sizeof(BITMAPCOREHEADER);
    // The table must lie inside the block.
    if (table + entry * count > GlobalSize(dib)) return nullptr;
    LogPaletteBlock pal(count);
    LOGPALETTE* lp = pal.get();
    if (!lp) return nullptr;
    lp->palVersion = 0x300;
    lp->palNumEntries = count;
    for (WORD i = 0; i < count; ++i) {
        const auto* q = reinterpret_cast<const BYTE*>(p + table + i * entry);
        // DIB colours are stored blue, green, red, while PALETTEENTRY starts with red. Only the
        // first three bytes are read, so one loop serves both entry sizes.
        lp->palPalEntry[i] = PALETTEENTRY{q[2], q[1], q[0], 0};
    }
    return CreatePalette(lp);
}

int PalEntriesOnDevice(HDC dc) {
    const unsigned bits =
        static_cast<unsigned>(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
    // 8 bits on one plane give 256. The remainder keeps the shift below the width of the type, so
    // a 32-bit screen gives 1.
    return static_cast<int>(1u << (bits % 32));
}

HPALETTE GetSystemPalette(void) {
    HDC dc = GetDC(nullptr);
    if (!dc) return nullptr;
    // At 31 bits the count is negative as an int; going through unsigned restores 2147483648
    // before it is widened for the block size.
    const uint64_t n = static_cast<unsigned>(PalEntriesOnDevice(dc));
    HPALETTE made = nullptr;
    {
        // If the block cannot be had, `made` stays null and hPal keeps its value, but the screen
        // DC is still released below.
        LogPaletteBlock pal(n);
        if (LOGPALETTE* lp = pal.get()) {
            lp->palVersion = 0x300;
            lp->palNumEntries = static_cast<WORD>(n);
            GetSystemPaletteEntries(dc, 0, static_cast<UINT>(n), lp->palPalEntry);
            // CreatePalette copies the entries, so the block can go at the end of this scope.
            made = CreatePalette(lp);
            hPal = made;
        }
    }
    ReleaseDC(nullptr, dc);
    return made;
}

} // extern "C"
