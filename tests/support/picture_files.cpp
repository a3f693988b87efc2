/*
 * Takes test pictures from a generated pattern through an image file onto a page and back to
 * numbers. Convert writes a Pattern into a TempDir as PAM and has ImageMagick turn it into the
 * wanted format; ReadBytes and Load decode the result, RenderWhole draws it on a device context
 * and Compare measures how far the page is from the pattern. The TempDir must live through the
 * Convert call, whose input file lies in it.
 */
#include "picture_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

Pattern Quadrants(int w, int h) {
    Pattern p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            p.pixels[static_cast<size_t>(y) * w + x] =
                !bottom ? (right ? 0xFF00FF00u : 0xFFFF0000u) : (right ? 0xFFFFFFFFu : 0xFF0000FFu);
        }
    return p;
}

TempDir::TempDir() {
    // A new folder of our own (create_directory says whether it made it).
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    static unsigned counter = 0;
    // create_directory returns false for a folder that already exists, so a taken name leads to
    // another try. The unseeded rand repeats its sequence in each process, which makes such
    // clashes likely; the counter keeps names apart within one process.
    for (int attempt = 0; attempt < 1000 && dir_.empty(); ++attempt) {
        const std::filesystem::path p =
            base / ("twpic" + std::to_string(std::rand()) + "-" + std::to_string(counter++));
        std::error_code ec;
        if (std::filesystem::create_directory(p, ec)) dir_ = p.string();
    }
    if (dir_.empty()) ADD_FAILURE() << "no temporary folder";
}

TempDir::~TempDir() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

bool Convert(const Pattern& p, const std::string& options, const std::string& out,
             const TempDir& dir) {
    const std::string in = dir.path("in.pam");
    {
        // The inner block closes and so flushes the stream before convert reads the file.
        std::ofstream f(in, std::ios::binary);
        f << "P7\nWIDTH " << p.width << "\nHEIGHT " << p.height
          << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
        for (uint32_t v : p.pixels) {
            // PAM wants the bytes as red, green, blue, alpha, so 0x80FF0000 is written as FF 00 00
            // 80.
            const char px[4] = {char(v >> 16), char(v >> 8), char(v), char(v >> 24)};
            f.write(px, 4);
        }
    }
    // The options stay unquoted so that the shell splits them into arguments.
    const std::string cmd = "convert " + in + " " + options + " '" + out + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    if (rc != 0) ADD_FAILURE() << cmd << " failed";
    return rc == 0;
}

IPicture* Load(const std::vector<uint8_t>& bytes, HRESULT* hr) {
    IPicture* pic = nullptr;
    const HRESULT r = LoadPictureFromMemory(bytes.data(), bytes.size(), &pic);
    if (hr) *hr = r;
    EXPECT_EQ(SUCCEEDED(r), pic != nullptr);
    return pic;
}

void RenderWhole(IPicture* pic, HDC dc, int x, int y, int w, int h) {
    OLE_XSIZE_HIMETRIC hw = 0;
    OLE_YSIZE_HIMETRIC hh = 0;
    pic->get_Width(&hw);
    pic->get_Height(&hh);
    // HIMETRIC y runs upwards, so the source starts at hh and has height -hh to come out upright.
    EXPECT_EQ(pic->Render(dc, x, y, w, h, 0, hh, hw, -hh, nullptr), S_OK);
}

Difference Compare(const Page& page, int x0, int y0, const Pattern& p) {
    Difference d;
    double total = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const COLORREF c = page.at(x0 + x, y0 + y);
            const uint32_t v = p.at(x, y);
            // The casts to int keep the subtraction signed. The pattern's alpha byte takes no
            // part.
            const int diffs[3] = {std::abs(int(GetRValue(c)) - int((v >> 16) & 0xFF)),
                                  std::abs(int(GetGValue(c)) - int((v >> 8) & 0xFF)),
                                  std::abs(int(GetBValue(c)) - int(v & 0xFF))};
            for (int e : diffs) {
                d.max = std::max(d.max, e);
                total += e;
            }
        }
    // Averages over three channels per pixel: in a 2 x 1 pattern, one channel off by 30 gives max
    // 30 and mean 5.
    d.mean = total / (3.0 * p.width * p.height);
    return d;
}
