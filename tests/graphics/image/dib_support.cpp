/*
 * Builds DIBs whose pixels follow a fixed formula, reads DIBs back as device pixels and gives the
 * tests raw access to file bytes. MakePatternDib stores PatternIndex values and PatternColour
 * recomputes the colour each one shows, so both must keep sharing PatternIndex and TableColour.
 * DibPixels goes through DIBToBitmap, which lets blocks of different depth or compression be
 * compared by the picture they show.
 */
#include "dib_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

// Below 24 bits the sum is reduced to the table size: (3, 1) at 4 bits gives 21 + 3 + 2 = 26, so
// index 10. At 24 bits the unsigned products may wrap, and the mask keeps a colour number.
unsigned PatternIndex(int x, int y, int bits) {
    if (bits == 24)
        return (static_cast<unsigned>(x) * 2654435761u + static_cast<unsigned>(y) * 40503u * 977u) &
               0xFFFFFF;
    return static_cast<unsigned>(x * 7 + y * 3 + (x ^ y)) % (1u << bits);
}

namespace {

// RGBQUAD starts with blue, so index 1 is blue 254, green 37, red 1, or 0x0125FE. Red alone
// already tells the indexes apart.
RGBQUAD TableColour(unsigned i) {
    // Distinct for every index below 256.
    return RGBQUAD{static_cast<BYTE>(255 - i), static_cast<BYTE>(i * 37 % 256),
                   static_cast<BYTE>(i), 0};
}

} // namespace

uint32_t PatternColour(int x, int y, int bits) {
    const unsigned i = PatternIndex(x, y, bits);
    if (bits == 24) return i;
    const RGBQUAD q = TableColour(i);
    return (uint32_t{q.rgbRed} << 16) | (uint32_t{q.rgbGreen} << 8) | q.rgbBlue;
}

HDIB MakePatternDib(int width, int height, int bits) {
    HDIB dib = CreateDIB(static_cast<unsigned long>(width), static_cast<unsigned long>(height),
                         static_cast<unsigned short>(bits));
    Locked l(dib);
    const WORD count = DIBNumColors(l.p);
    for (unsigned i = 0; i < count; ++i)
        l.table()[i] = TableColour(i);
    // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, giving 103 / 32 * 4 = 12 bytes.
    const DWORD row = (static_cast<DWORD>(bits) * width + 31) / 32 * 4;
    for (int y = 0; y < height; ++y) {
        BYTE* r = l.bits() + static_cast<size_t>(height - 1 - y) * row; // bottom-up
        for (int x = 0; x < width; ++x) {
            const unsigned v = PatternIndex(x, y, bits);
            switch (bits) {
            case 1:
                // The leftmost pixel takes the highest bit. The OR needs pixel bytes that start as
                // zero.
                r[x / 8] |= static_cast<BYTE>(v << (7 - x % 8));
                break;
            case 4:
                r[x / 2] |= static_cast<BYTE>(v << (x % 2 ? 0 : 4));
                break;
            case 8:
                r[x] = static_cast<BYTE>(v);
                break;
            case 24:
                r[3 * x] = static_cast<BYTE>(v);
                r[3 * x + 1] = static_cast<BYTE>(v >> 8);
                r[3 * x + 2] = static_cast<BYTE>(v >> 16);
                break;
            }
        }
    }
    return dib;
}

// A failed conversion is recorded as a test failure and yields an empty vector.
std::vector<uint32_t> DibPixels(HDIB dib) {
    HBITMAP bm = DIBToBitmap(dib, nullptr);
    EXPECT_NE(bm, nullptr);
    if (!bm) return {};
    BITMAP info;
    GetObjectA(bm, sizeof info, &info);
    std::vector<uint32_t> px(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    GetBitmapBits(bm, static_cast<LONG>(px.size() * 4), px.data());
    DeleteObject(bm);
    // Only the colour is compared, so the unused top byte is cleared.
    for (uint32_t& p : px)
        p &= 0x00FFFFFF;
    return px;
}

std::vector<uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

ScratchDir::ScratchDir() {
    // mkdtemp replaces the X's in place, so the template must be a writable array.
    char tmpl[] = "/tmp/tw-dib-XXXXXX";
    dir_ = mkdtemp(tmpl);
}

ScratchDir::~ScratchDir() {
    std::filesystem::remove_all(dir_);
}

// Fields such as the one at offset 14 are not 4-byte aligned, hence memcpy. The caller must keep
// at + 4 within the vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    std::memcpy(b.data() + at, &v, 4);
}

namespace {

// Stock objects are made on first use; made here, they never show in the
// live-object counts of a test.
struct MakeStockObjects : ::testing::Environment {
    void SetUp() override {
        ReleaseDC(nullptr, GetDC(nullptr));
        GetStockObject(DEFAULT_PALETTE);
    }
};
// Registered during static initialisation, before the tests run; GoogleTest owns and deletes the
// environment.
const auto* const stock_objects = ::testing::AddGlobalTestEnvironment(new MakeStockObjects);

} // namespace
