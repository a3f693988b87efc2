// Files from outside are hostile: truncated, oversized and malformed files
// are refused without drawing anything (leaks show under AddressSanitizer).
#include "picture_files.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>

namespace {

class Hostile : public ::testing::TestWithParam<const char*> {};

// Every format cut short at a few places is refused.
TEST_P(Hostile, TruncatedFilesAreRefused) {
    TempDir dir;
    // The parameter is an ImageMagick output name with an optional format prefix; it is split at
    // the colon, and a name without one is kept whole because npos + 1 wraps to 0.
    const std::string name = GetParam();
    const std::string path = dir.path(name.substr(name.find(':') + 1));
    const std::string out =
        name.find(':') == std::string::npos ? path : name.substr(0, name.find(':') + 1) + path;
    ASSERT_TRUE(Convert(Quadrants(64, 64), "-alpha off", out, dir));
    const std::vector<uint8_t> whole = ReadBytes(path);
    // More than 64 bytes makes half the file at least 32, so the five cuts are distinct, in rising
    // order and shorter than the file.
    ASSERT_GT(whole.size(), 64u);
    // The uncut file must load first; otherwise a refusal below could come from the format itself
    // and not from the cut.
    IPicture* pic = Load(whole);
    ASSERT_NE(pic, nullptr);
    pic->Release();
    for (size_t cut : {size_t{0}, size_t{1}, size_t{8}, size_t{30}, whole.size() / 2}) {
        std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<long>(cut));
        // Starts as success, so the FAILED check passes only if Load stored a failure.
        HRESULT hr = S_OK;
        EXPECT_EQ(Load(part, &hr), nullptr) << name << " cut at " << cut;
        EXPECT_TRUE(FAILED(hr));
    }
}

// The tests are named by index because the parameters hold ':' and '.', which GoogleTest doesn't
// accept in test names.
INSTANTIATE_TEST_SUITE_P(Picture, Hostile,
                         ::testing::Values("BMP3:p.bmp", "p.gif", "p.png", "p.jpg", "PJPEG:p.jpg",
                                           "p.ico"),
                         [](const auto& info) { return std::to_string(info.index); });

// PNG stores its numbers high byte first, while the BMP, GIF and icon builders use the
// little-endian helpers below.
void put32be(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(uint8_t(x >> s));
}
void put16le(std::vector<uint8_t>& v, unsigned x) {
    v.push_back(uint8_t(x));
    v.push_back(uint8_t(x >> 8));
}
void put32le(std::vector<uint8_t>& v, uint32_t x) {
    put16le(v, x & 0xFFFF);
    put16le(v, x >> 16);
}

std::vector<uint8_t> PngHeader(uint32_t w, uint32_t h) {
    std::vector<uint8_t> v = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put32be(v, 13);
    // The chunk is built apart from `v` because its checksum covers the type and the data but not
    // the length written before them. The 13 bytes of data are two 4-byte sizes and five single
    // bytes.
    std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
    put32be(chunk, w);
    put32be(chunk, h);
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});
    v.insert(v.end(), chunk.begin(), chunk.end());
    put32be(v, static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
    // A little image data, so that only the size is wrong.
    uint8_t packed[64];
    // Holds the room in `packed` going in and the compressed length coming out, so it must be set
    // before the call.
    uLongf n = sizeof packed;
    // One filter byte and one RGBA pixel, enough for a 1 x 1 picture whatever size the header
    // claims.
    const uint8_t row[5] = {};
    compress(packed, &n, row, sizeof row);
    put32be(v, static_cast<uint32_t>(n));
    chunk = {'I', 'D', 'A', 'T'};
    chunk.insert(chunk.end(), packed, packed + n);
    v.insert(v.end(), chunk.begin(), chunk.end());
    put32be(v, static_cast<uint32_t>(crc32(0, chunk.data(), static_cast<uInt>(chunk.size()))));
    return v;
}

// Writes a 14-byte file header and a 40-byte info header, and then nothing: the offset 54 points
// to the very end of the file. Negative sizes keep their bit pattern, so -5 is stored as
// 0xFFFFFFFB.
std::vector<uint8_t> BmpHeader(int32_t w, int32_t h, int bpp) {
    std::vector<uint8_t> v = {'B', 'M'};
    put32le(v, 54);
    put32le(v, 0);
    put32le(v, 54);
    put32le(v, 40);
    put32le(v, static_cast<uint32_t>(w));
    put32le(v, static_cast<uint32_t>(h));
    put16le(v, 1);
    put16le(v, static_cast<unsigned>(bpp));
    for (int i = 0; i < 6; ++i)
        put32le(v, 0);
    return v;
}

// The frame is given the same size as the screen, so the decoder can't get by with holding a small
// frame. There is no colour table, and the image data is a single block of two bytes.
std::vector<uint8_t> GifHeader(unsigned w, unsigned h) {
    std::vector<uint8_t> v = {'G', 'I', 'F', '8', '9', 'a'};
    put16le(v, w);
    put16le(v, h);
    v.insert(v.end(), {0, 0, 0, ',', 0, 0, 0, 0});
    put16le(v, w);
    put16le(v, h);
    v.insert(v.end(), {0, 8, 2, 0x4C, 0x01, 0, ';'});
    return v;
}

std::vector<uint8_t> JpegHeader(unsigned w, unsigned h) {
    // SOI, a baseline frame header of three components, no tables.
    std::vector<uint8_t> v = {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8};
    v.insert(v.end(), {uint8_t(h >> 8), uint8_t(h), uint8_t(w >> 8), uint8_t(w), 3});
    v.insert(v.end(), {1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0, 0xFF, 0xD9});
    return v;
}

// An icon whose run-length image of a few bytes asks for w x h pixels.
std::vector<uint8_t> RleIcon(int32_t w, int32_t h) {
    std::vector<uint8_t> dib;
    put32le(dib, 40);
    put32le(dib, static_cast<uint32_t>(w));
    // An icon's bitmap header gives twice the height, because the colour image and the mask are
    // stacked in it.
    put32le(dib, static_cast<uint32_t>(2 * h));
    put16le(dib, 1);
    put16le(dib, 8);
    put32le(dib, BI_RLE8);
    for (int i = 0; i < 5; ++i)
        put32le(dib, 0);
    // 256 entries of 4 bytes, as 8 bits per pixel call for.
    dib.resize(dib.size() + 1024); // colour table
    dib.insert(dib.end(), {0, 1}); // end of the picture
    std::vector<uint8_t> v;
    put16le(v, 0);
    put16le(v, 1);
    put16le(v, 1);
    v.insert(v.end(), {0, 0, 0, 0});
    put16le(v, 1);
    put16le(v, 8);
    put32le(v, static_cast<uint32_t>(dib.size()));
    // The image starts after the 6-byte directory and its one 16-byte entry: 6 + 16 = 22.
    put32le(v, 22);
    v.insert(v.end(), dib.begin(), dib.end());
    return v;
}

TEST(HostileFiles, OversizedAndMalformedHeadersAreRefused) {
    // The expected code tells a size too large to hold from a file that is plainly broken. INT_MIN
    // has a case of its own because a negative height means rows stored top down, and negating
    // this one overflows.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        HRESULT expect;
    } cases[] = {
        {"png of 40000 x 40000", PngHeader(40000, 40000), E_OUTOFMEMORY},
        {"png of 0 x 5", PngHeader(0, 5), E_FAIL},
        {"bmp of 60000 x 60000 without bits", BmpHeader(60000, 60000, 24), E_FAIL},
        {"bmp of 8192 x 8192 without bits", BmpHeader(8192, 8192, 32), E_FAIL},
        {"bmp of -5 x 5", BmpHeader(-5, 5, 24), E_FAIL},
        {"bmp of 7 bits", BmpHeader(2, 2, 7), E_FAIL},
        {"bmp of height INT_MIN", BmpHeader(2, INT32_MIN, 24), E_FAIL},
        {"gif of 65535 x 65535", GifHeader(65535, 65535), E_OUTOFMEMORY},
        {"gif of 0 x 0", GifHeader(0, 0), E_FAIL},
        {"jpeg of 65000 x 65000", JpegHeader(65000, 65000), E_FAIL},
        {"icon of 40000 x 1280 in a few bytes", RleIcon(40000, 1280), E_OUTOFMEMORY},
        {"empty", {}, E_FAIL},
        {"unknown", {'h', 'e', 'l', 'l', 'o'}, E_FAIL},
    };
    for (const Case& c : cases) {
        HRESULT hr = S_OK;
        EXPECT_EQ(Load(c.bytes, &hr), nullptr) << c.what;
        EXPECT_EQ(hr, c.expect) << c.what;
    }
}

// Random bytes behind each format's signature.
TEST(HostileFiles, GarbageAfterSignaturesIsRefused) {
    const std::vector<std::vector<uint8_t>> signatures = {
        {'B', 'M'},         {'G', 'I', 'F', '8', '9', 'a'},
        {0xFF, 0xD8, 0xFF}, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
        {0, 0, 1, 0},       {0, 0, 2, 0}};
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (const auto& sig : signatures)
        for (int round = 0; round < 50; ++round) {
            std::vector<uint8_t> v = sig;
            // From 0 to 199 bytes, so a bare signature can occur too.
            const int n = static_cast<int>(rng() % 200);
            for (int i = 0; i < n; ++i)
                v.push_back(static_cast<uint8_t>(rng()));
            IPicture* pic = nullptr;
            if (SUCCEEDED(LoadPictureFromMemory(v.data(), v.size(), &pic))) {
                // Rarely garbage is a valid tiny picture; it must still draw safely.
                Page page(8, 8);
                RenderWhole(pic, page.dc, 0, 0, 8, 8);
                pic->Release();
            }
        }
}

// A progressive JPEG with its last scan repeated `extra` times before the
// end marker: each copy costs a pass over the picture.
std::vector<uint8_t> ScanBomb(const std::vector<uint8_t>& jpeg, int extra) {
    size_t at = 2, last_scan = 0, end = jpeg.size();
    while (at + 2 <= jpeg.size() && jpeg[at] == 0xFF) {
        const uint8_t marker = jpeg[at + 1];
        if (marker == 0xD9) {
            end = at;
            break;
        }
        if (at + 4 > jpeg.size()) break;
        size_t next = at + 2 + (size_t{jpeg[at + 2]} << 8 | jpeg[at + 3]);
        if (marker == 0xDA) { // entropy-coded data up to the next marker
            last_scan = at;
            while (next + 1 < jpeg.size() && !(jpeg[next] == 0xFF && jpeg[next + 1] != 0 &&
                                               (jpeg[next + 1] < 0xD0 || jpeg[next + 1] > 0xD7)))
                ++next;
        }
        at = next;
    }
    std::vector<uint8_t> v(jpeg.begin(), jpeg.begin() + static_cast<ptrdiff_t>(end));
    for (int i = 0; i < extra; ++i)
        v.insert(v.end(), jpeg.begin() + static_cast<ptrdiff_t>(last_scan),
                 jpeg.begin() + static_cast<ptrdiff_t>(end));
    v.insert(v.end(), {0xFF, 0xD9});
    return v;
}

// An 8-bit run-length BMP of w x h whose runs fill `runs` rows of 255
// pixels and then end the picture early.
std::vector<uint8_t> RleBmp(int32_t w, int32_t h, int runs) {
    std::vector<uint8_t> v = BmpHeader(w, h, 8);
    v[30] = BI_RLE8;
    v.resize(v.size() + 1024, 0x40); // colour table
    v[10] = 0x36, v[11] = 0x04;      // bits at 54 + 1024
    for (int i = 0; i < runs; ++i)
        v.insert(v.end(), {255, 1});
    v.insert(v.end(), {0, 1});
    return v;
}

// Files that ask for much more work or memory than their size could hold
// are refused; the same kind of file within the bounds is decoded. The
// bounds are counted (scans, pixels per byte), not timed.
TEST(HostileFiles, WorkStaysInProportionToTheFile) {
    TempDir dir;
    const std::string jpg = dir.path("p.jpg");
    ASSERT_TRUE(Convert(Quadrants(256, 256), "-interlace Plane", jpg, dir));
    const std::vector<uint8_t> progressive = ReadBytes(jpg);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool decodes;
    } cases[] = {
        {"progressive jpeg", progressive, true},
        {"jpeg with 50 scans more", ScanBomb(progressive, 50), true},
        {"jpeg with 2000 scans more", ScanBomb(progressive, 2000), false},
        {"rle bmp of 256 x 256 in runs", RleBmp(256, 256, 257), true},
        {"1 KB rle bmp of 8192 x 8192", RleBmp(8192, 8192, 0), false},
        {"rle bmp of 4096 x 4096 ending early", RleBmp(4096, 4096, 16), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HRESULT hr = S_OK;
        IPicture* pic = Load(c.bytes, &hr);
        EXPECT_EQ(pic != nullptr, c.decodes) << std::hex << hr;
        if (pic) pic->Release();
    }
}

} // namespace
