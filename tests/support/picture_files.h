// Test pictures: patterns written as PPM/PAM files, turned into other
// formats with ImageMagick, and decoded and drawn onto memory pages.
#pragma once

#include "page.h"
#include "twplatform.h"

#include <cstdint>
#include <string>
#include <vector>

// Pixels 0xAARRGGBB (straight alpha), rows top down.
struct Pattern {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Quadrants red, green / blue, white of w x h pixels (w, h even).
Pattern Quadrants(int w, int h);

// A fresh folder for one test's files, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};

// Writes `p` as a PAM file (alpha kept) and runs ImageMagick's convert on
// it: `convert <options> in.pam <out>`. False when convert fails.
bool Convert(const Pattern& p, const std::string& options, const std::string& out,
             const TempDir& dir);

std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The picture of `bytes`, or null (the HRESULT in *hr when given).
IPicture* Load(const std::vector<uint8_t>& bytes, HRESULT* hr = nullptr);

// Renders the whole picture upright at (x, y) in w x h, as readimagefile
// does.
void RenderWhole(IPicture* pic, HDC dc, int x, int y, int w, int h);

// Largest difference of any channel between the page's rectangle at (x, y)
// and `p` (opaque), and the mean absolute difference per channel.
struct Difference {
    int max = 0;
    double mean = 0;
};
Difference Compare(const Page& page, int x, int y, const Pattern& p);
