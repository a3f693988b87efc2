// Device-independent bitmaps: formats, colour tables, RLE, bad input.
#include "page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// BITMAPINFO with room for a 256-entry colour table.
struct Info {
    // The table must follow the header directly, because get() passes the pair off as a BITMAPINFO
    // whose colours start there.
    BITMAPINFOHEADER header{};
    RGBQUAD colours[256]{};
    BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

// As in BITMAPINFOHEADER, a negative height means top-down rows.
Info info_for(int w, int h, int bpp, DWORD compression = BI_RGB) {
    Info i;
    i.header.biSize = sizeof(BITMAPINFOHEADER);
    i.header.biWidth = w;
    i.header.biHeight = h;
    i.header.biPlanes = 1;
    i.header.biBitCount = static_cast<WORD>(bpp);
    i.header.biCompression = compression;
    return i;
}

// A palette of `colours` and a page painted with them in stripes and runs.
HPALETTE make_palette(const std::vector<COLORREF>& colours) {
    // LOGPALETTE already contains one entry, so the buffer has room for one more than needed.
    std::vector<BYTE> buf(sizeof(LOGPALETTE) + colours.size() * sizeof(PALETTEENTRY));
    auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(colours.size());
    for (size_t i = 0; i < colours.size(); ++i)
        lp->palPalEntry[i] = {GetRValue(colours[i]), GetGValue(colours[i]), GetBValue(colours[i]),
                              0};
    return CreatePalette(lp);
}

void paint(Page& p, const std::vector<COLORREF>& colours) {
    // Runs are 1, 2 or 3 pixels long depending on the row, and each row starts one colour later.
    // Row 1 gives colours 1, 1, 2, 2, 3, 3. This feeds the RLE encoder both repeated and changing
    // pixels.
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            SetPixelV(p.dc, x, y, colours[(x / (1 + y % 3) + y) % colours.size()]);
}

// Reads `page` as a DIB of the given format and builds a bitmap back from it.
std::vector<uint32_t> round_trip(Page& page, int bpp, DWORD compression, int sign = 1) {
    Info info = info_for(page.width, sign * page.height, bpp, compression);
    SelectObject(page.dc, page.previous); // a bitmap is read while not selected
    // Without a buffer the call only fills in the header, including the image size. The second
    // call needs that size for its buffer.
    EXPECT_EQ(GetDIBits(page.dc, page.bitmap, 0, page.height, nullptr, info.get(), DIB_RGB_COLORS),
              1);
    EXPECT_GT(info.header.biSizeImage, 0u);
    std::vector<BYTE> bits(info.header.biSizeImage);
    EXPECT_EQ(
        GetDIBits(page.dc, page.bitmap, 0, page.height, bits.data(), info.get(), DIB_RGB_COLORS),
        page.height);
    SelectObject(page.dc, page.bitmap);
    // The header and colour table filled in by GetDIBits are reused as they are, so any
    // disagreement between writer and reader shows in the pixels.
    HBITMAP back =
        CreateDIBitmap(page.dc, &info.header, CBM_INIT, bits.data(), info.get(), DIB_RGB_COLORS);
    EXPECT_NE(back, nullptr);
    std::vector<uint32_t> out(static_cast<size_t>(page.width) * page.height);
    // The sizes are in bytes, four for each 32-bit pixel.
    GetBitmapBits(back, static_cast<LONG>(out.size() * 4), out.data());
    DeleteObject(back);
    return out;
}

std::vector<uint32_t> page_pixels(const Page& p) {
    return std::vector<uint32_t>(p.bits(), p.bits() + p.width * p.height);
}

TEST(Dib, TrueColourRoundTripsBottomUpAndTopDown) {
    Page page(13, 7);
    // The largest values are 12 x 19 = 228 and 6 x 31 = 186, so no channel overflows a byte.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            SetPixelV(page.dc, x, y, RGB(x * 19, y * 31, 200 - x));
    for (int bpp : {24, 32})
        for (int sign : {1, -1})
            EXPECT_EQ(round_trip(page, bpp, BI_RGB, sign), page_pixels(page)) << bpp << " " << sign;
    // Bottom-up: the first row of the bits is the bottom row.
    Info info = info_for(13, 7, 24);
    // 13 pixels of 3 bytes make 39, padded to 40 for each of the 7 rows. The same expression sets
    // the header field and the buffer size.
    std::vector<BYTE> bits(info.header.biSizeImage = 40 * 7);
    SelectObject(page.dc, page.previous);
    GetDIBits(page.dc, page.bitmap, 0, 7, bits.data(), info.get(), DIB_RGB_COLORS);
    SelectObject(page.dc, page.bitmap);
    EXPECT_EQ(bits[0], 200); // blue of (0, 6)
    EXPECT_EQ(bits[1], 6 * 31);
}

TEST(Dib, PaletteFormatsAndRleRoundTrip) {
    const std::vector<COLORREF> colours = {RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 128, 255),
                                           RGB(250, 250, 250), RGB(10, 200, 30)};
    HPALETTE pal = make_palette(colours);
    struct Case {
        int bpp;
        DWORD compression;
    } cases[] = {{4, BI_RGB}, {8, BI_RGB}, {4, BI_RLE4}, {8, BI_RLE8}};
    for (const Case& c : cases) {
        // An odd width makes a 4-bit row end in a half-used byte.
        Page page(37, 9);
        paint(page, colours);
        // GetDIBits takes its colour table from the selected palette. It holds the five painted
        // colours, so the round trip can be exact.
        HPALETTE old = SelectPalette(page.dc, pal, FALSE);
        EXPECT_EQ(round_trip(page, c.bpp, c.compression), page_pixels(page))
            << c.bpp << " " << c.compression;
        // The old palette goes back before pal is deleted after the loop.
        SelectPalette(page.dc, old, TRUE);
    }
    DeleteObject(pal);
}

TEST(Dib, RleCompressesUniformRows) {
    Page page(200, 10);
    page.clear(RGB(255, 0, 0));
    Info info = info_for(200, 10, 8, BI_RLE8);
    SelectObject(page.dc, page.previous);
    GetDIBits(page.dc, page.bitmap, 0, 10, nullptr, info.get(), DIB_RGB_COLORS);
    SelectObject(page.dc, page.bitmap);
    // A row of 200 equal pixels fits one run of 2 bytes plus a 2-byte end of row, and 2 more bytes
    // end the bitmap: at most 42 instead of 2000.
    EXPECT_LE(info.header.biSizeImage, 10u * 4 + 2);
}

TEST(Dib, MonochromeAndDefaultPaletteMatchNearestColour) {
    Page page(8, 2);
    page.clear(RGB(250, 250, 250));
    SetPixelV(page.dc, 0, 0, RGB(20, 10, 0));
    // No palette is selected, so the near-white and near-black pixels come back as pure white and
    // black.
    std::vector<uint32_t> mono = round_trip(page, 1, BI_RGB);
    EXPECT_EQ(mono[0], 0u);
    EXPECT_EQ(mono[1], 0x00FFFFFFu);
    std::vector<uint32_t> vga = round_trip(page, 4, BI_RGB); // default palette: VGA colours
    EXPECT_EQ(vga[0], 0u);
    EXPECT_EQ(vga[1], 0x00FFFFFFu);
}

TEST(Dib, SixteenBitAndCoreHeaderDecode) {
    Info info = info_for(2, 1, 16);
    // Each channel has 5 bits, and the full value 31 must widen to 255, not to 248.
    const uint16_t px[2] = {0x7C00, 0x001F}; // 555: red, blue
    HBITMAP bm = CreateDIBitmap(nullptr, &info.header, CBM_INIT, px, info.get(), DIB_RGB_COLORS);
    ASSERT_NE(bm, nullptr);
    uint32_t out[2];
    GetBitmapBits(bm, sizeof out, out);
    EXPECT_EQ(out[0], 0x00FF0000u);
    EXPECT_EQ(out[1], 0x000000FFu);
    DeleteObject(bm);

    // The older core header has 16-bit dimensions and three-byte table entries stored blue first.
    // Entry 0 is therefore red and entry 1 green.
    struct {
        BITMAPCOREHEADER h;
        RGBTRIPLE colours[2];
    } core{{sizeof(BITMAPCOREHEADER), 3, 1, 1, 1}, {{0, 0, 255}, {0, 255, 0}}};
    const BYTE bits[4] = {0x40, 0, 0, 0}; // pixels 0, 1, 0
    bm = CreateDIBitmap(nullptr, reinterpret_cast<BITMAPINFOHEADER*>(&core.h), CBM_INIT, bits,
                        reinterpret_cast<BITMAPINFO*>(&core), DIB_RGB_COLORS);
    ASSERT_NE(bm, nullptr);
    uint32_t row[3];
    GetBitmapBits(bm, sizeof row, row);
    EXPECT_EQ(row[0], 0x00FF0000u);
    EXPECT_EQ(row[1], 0x0000FF00u);
    DeleteObject(bm);
}

TEST(Dib, MalformedRleStaysInBounds) {
    Info info = info_for(4, 3, 8, BI_RLE8);
    info.colours[1] = {0, 0, 255, 0};
    const std::vector<std::vector<BYTE>> streams = {
        {255, 1, 255, 1, 255, 1, 255, 1},     // runs past the row end
        {0, 2, 200, 200, 5, 1},               // delta far outside
        {0, 200, 1, 1},                       // absolute run longer than the stream
        {0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, // absolute run past the row end
        {0},                                  // truncated
        {3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1}, // more rows than the bitmap
    };
    // Bad data must neither crash the decoder nor make creation fail. The pixels it leaves are not
    // checked.
    for (const auto& s : streams) {
        // The stream's length reaches the decoder only through this field, so it must match each
        // stream.
        info.header.biSizeImage = static_cast<DWORD>(s.size());
        HBITMAP bm =
            CreateDIBitmap(nullptr, &info.header, CBM_INIT, s.data(), info.get(), DIB_RGB_COLORS);
        ASSERT_NE(bm, nullptr);
        DeleteObject(bm);
    }
    // RLE without a size cannot be read safely.
    info.header.biSizeImage = 0;
    EXPECT_EQ(CreateDIBitmap(nullptr, &info.header, CBM_INIT, streams[0].data(), info.get(),
                             DIB_RGB_COLORS),
              nullptr);
}

TEST(Dib, SetDIBitsReadsOnlyWhatLandsOnTheBitmap) {
    HBITMAP bm = CreateCompatibleBitmap(nullptr, 2, 2);
    // One top-down row, far wider than the bitmap: only its first pixels are read.
    Info wide = info_for(1 << 30, -1, 32);
    // Just two pixels stand behind a row that claims 2^30 of them, so reading past the bitmap's
    // width would leave the array.
    const uint32_t px[2] = {0x00ABCDEF, 0x00123456};
    EXPECT_EQ(SetDIBits(nullptr, bm, 0, 1, px, wide.get(), DIB_RGB_COLORS), 1);
    // Rows far past the bitmap's height are not visited.
    Info tall = info_for(2, -(1 << 30), 32);
    const uint32_t rows[4] = {1, 2, 3, 4};
    EXPECT_GT(SetDIBits(nullptr, bm, 0, 1u << 30, rows, tall.get(), DIB_RGB_COLORS), 0);
    uint32_t out[4];
    GetBitmapBits(bm, sizeof out, out);
    EXPECT_EQ(out[0], 1u);
    EXPECT_EQ(out[3], 4u);
    // The tall transfer has overwritten the bitmap with 1 to 4, so the wide row is sent again. It
    // must replace the top row and leave the 3 below it.
    wide = info_for(1 << 30, -1, 32);
    SetDIBits(nullptr, bm, 0, 1, px, wide.get(), DIB_RGB_COLORS);
    GetBitmapBits(bm, sizeof out, out);
    EXPECT_EQ(out[0], 0x00ABCDEFu);
    EXPECT_EQ(out[1], 0x00123456u);
    EXPECT_EQ(out[2], 3u);
    DeleteObject(bm);
}

TEST(Dib, BadHeadersFail) {
    Page page(2, 2);
    struct Case {
        int w, h, bpp;
        // In turn: a negative width, an unsupported depth, RLE8 with 24-bit pixels and an unknown
        // compression.
        DWORD compression;
    } cases[] = {{-1, 2, 24, BI_RGB}, {2, 2, 7, BI_RGB}, {2, 2, 24, BI_RLE8}, {2, 2, 8, 9}};
    for (const Case& c : cases) {
        Info info = info_for(c.w, c.h, c.bpp, c.compression);
        BYTE bits[64] = {};
        EXPECT_EQ(CreateDIBitmap(nullptr, &info.header, CBM_INIT, bits, info.get(), 0), nullptr)
            << c.w << " " << c.bpp;
        if (c.w >= 0) { // GetDIBits takes the size from the bitmap
            EXPECT_EQ(GetDIBits(page.dc, page.bitmap, 0, 2, bits, info.get(), 0), 0) << c.bpp;
        }
    }
    // These sides make 2^60 pixels, more than 32-bit arithmetic can hold. No bits are passed, so
    // only the size can make this fail.
    Info huge = info_for(1 << 30, 1 << 30, 24);
    EXPECT_EQ(CreateDIBitmap(nullptr, &huge.header, 0, nullptr, nullptr, 0), nullptr);
}

} // namespace
