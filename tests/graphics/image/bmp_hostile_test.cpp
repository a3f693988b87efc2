// Files from outside: headers that ask for more than the file holds,
// overflowing counts, absurd sizes and broken RLE streams.
#include "dib_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>

namespace {

class HostileBmp : public ::testing::Test {
  protected:
    // A well-formed 8-bit file of 4 x 4 pixels: 1078 bytes of headers and
    // table, 16 of pixels.
    std::vector<uint8_t> Good() {
        HDIB dib = MakePatternDib(4, 4, 8);
        SaveDIB(dib, dir.path("good.bmp").c_str());
        DestroyDIB(dib);
        return ReadFileBytes(dir.path("good.bmp"));
    }
    HDIB Load(const std::vector<uint8_t>& f) {
        WriteFileBytes(dir.path("t.bmp"), f);
        return LoadDIB(dir.path("t.bmp").c_str());
    }
    ScratchDir dir;
};

TEST_F(HostileBmp, RefusedWithoutLeaks) {
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"not BM", [](auto& f) { f[1] = 'A'; }},
        {"core header", [](auto& f) { PutU32(f, 14, 12); }},
        {"header size below 40", [](auto& f) { PutU32(f, 14, 20); }},
        {"header larger than the file", [](auto& f) { PutU32(f, 14, 0x7FFFFFFF); }},
        {"4 x colour count overflows", [](auto& f) { PutU32(f, 46, 0x40000001); }},
        {"colour table past the end", [](auto& f) { PutU32(f, 46, 300); }},
        {"colour count beyond 16-bit table sizes", [](auto& f) { PutU32(f, 46, 16384); }},
        {"absurd width", [](auto& f) { PutU32(f, 18, 1u << 30); }},
        {"negative width", [](auto& f) { PutU32(f, 18, static_cast<uint32_t>(-4)); }},
        {"most negative height", [](auto& f) { PutU32(f, 22, 0x80000000u); }},
        {"2^32 pixels", [](auto& f) { PutU32(f, 18, 65536), PutU32(f, 22, 65536); }},
        {"rows past the end", [](auto& f) { PutU32(f, 22, 1000); }},
        {"pixel offset past the end", [](auto& f) { PutU32(f, 10, 1u << 20); }},
        {"pixel offset inside the file header", [](auto& f) { PutU32(f, 10, 4); }},
        {"RLE stream larger than the file",
         [](auto& f) { PutU32(f, 30, BI_RLE8), PutU32(f, 34, 0xFFFFFFF0u); }},
        {"RLE4 at 8 bits", [](auto& f) { PutU32(f, 30, BI_RLE4); }},
        {"top-down RLE",
         [](auto& f) { PutU32(f, 30, BI_RLE8), PutU32(f, 22, static_cast<uint32_t>(-4)); }},
        {"2 bits per pixel", [](auto& f) { f[28] = 2; }},
        {"JPEG inside", [](auto& f) { PutU32(f, 30, 4); }},
        {"half the pixels missing", [](auto& f) { f.resize(f.size() - 8); }},
        {"only the file header", [](auto& f) { f.resize(14); }},
        {"header cut short", [](auto& f) { f.resize(40); }},
        {"empty", [](auto& f) { f.clear(); }},
    };
    const std::vector<uint8_t> good = Good();
    for (const auto& c : cases) {
        std::vector<uint8_t> f = good;
        c.edit(f);
        LiveObjects before;
        const int boxes = twtest_message_box_count();
        EXPECT_EQ(Load(f), nullptr) << c.what;
        EXPECT_EQ(LiveObjects(), before) << c.what;
        EXPECT_EQ(twtest_message_box_count(), boxes) << c.what; // refused without a message
    }
    HDIB dib = Load(good);
    EXPECT_NE(dib, nullptr);
    DestroyDIB(dib);
}

// A FIFO or a device is refused at once, never read without end.
TEST_F(HostileBmp, FifosAndDevicesAreRefusedAtOnce) {
    const std::string fifo = dir.path("fifo.bmp");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, std::string("/dev/zero")})
        EXPECT_EQ(LoadDIB(name.c_str()), nullptr) << name;
}

TEST_F(HostileBmp, ShortLastRowAndLooseImageSizeAreRead) {
    // The last row's padding left out: read, the missing bytes as 0.
    HDIB src = MakePatternDib(3, 2, 8); // rows of 3 pixels in 4 bytes
    SaveDIB(src, dir.path("s.bmp").c_str());
    std::vector<uint8_t> f = ReadFileBytes(dir.path("s.bmp"));
    f.resize(f.size() - 1);
    HDIB dib = Load(f);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(DibPixels(dib), DibPixels(src));
    DestroyDIB(dib);
    // An image size larger than the file holds, for uncompressed rows: the
    // rows decide.
    f = ReadFileBytes(dir.path("s.bmp"));
    PutU32(f, 34, 0xFFFFFF00u);
    dib = Load(f);
    ASSERT_NE(dib, nullptr);
    {
        Locked l(dib);
        EXPECT_EQ(l.info()->biSizeImage, 8u);
    }
    EXPECT_EQ(DibPixels(dib), DibPixels(src));
    DestroyDIB(dib);
    DestroyDIB(src);
}

TEST_F(HostileBmp, BrokenRleStreamsDecodeInsideThePicture) {
    const std::vector<std::vector<uint8_t>> streams = {
        {255, 1, 255, 1, 0, 0, 255, 2},       // runs past the row end
        {0, 2, 255, 255, 9, 1, 0, 2, 1, 200}, // deltas far outside
        {0, 200, 1, 1},                       // absolute run longer than the stream
        {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, // absolute run past the row end
        {3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1}, // too many rows
        {5}, // cut short, no end of bitmap
    };
    const std::vector<uint8_t> good = Good();
    for (const auto& s : streams) {
        std::vector<uint8_t> f = good;
        f.resize(1078);
        for (uint8_t b : s)
            f.push_back(b);
        PutU32(f, 30, BI_RLE8);
        PutU32(f, 34, static_cast<uint32_t>(s.size()));
        HDIB dib = Load(f);
        ASSERT_NE(dib, nullptr);
        EXPECT_EQ(DibPixels(dib).size(), 16u);
        DestroyDIB(dib);
    }
}

} // namespace
