// Helpers of the bitmap-toolkit tests: blocks with known pixels, files in a
// scratch folder, live-object counts.
#pragma once

#include "dibutil.h"
#include "tarnwick_test.h"
#include "twplatform.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A locked view of a block, unlocked when it goes.
struct Locked {
    explicit Locked(HDIB h) : dib(h), p(static_cast<char*>(GlobalLock(h))) {}
    ~Locked() {
        if (p) GlobalUnlock(dib);
    }
    BITMAPINFOHEADER* info() const { return reinterpret_cast<BITMAPINFOHEADER*>(p); }
    RGBQUAD* table() const { return reinterpret_cast<RGBQUAD*>(p + 40); }
    BYTE* bits() const { return reinterpret_cast<BYTE*>(FindDIBBits(p)); }
    HDIB dib;
    char* p;
};

// A DIB of `bits` (1, 4, 8 or 24) bits per pixel whose colour table holds
// distinct colours and whose pixel (x, y), y counted from the top, has index
// (or colour number) PatternIndex(x, y, bits).
HDIB MakePatternDib(int width, int height, int bits);
unsigned PatternIndex(int x, int y, int bits);
// The colour 0x00RRGGBB that pixel (x, y) of MakePatternDib shows.
uint32_t PatternColour(int x, int y, int bits);

// The top-down device pixels of a DIB block, through DIBToBitmap.
std::vector<uint32_t> DibPixels(HDIB dib);

std::vector<uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool FileExists(const std::string& path);

// A fresh scratch folder for one test, removed afterwards.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};

// Live blocks, bitmaps and palettes: equal before and after means nothing
// leaked.
struct LiveObjects {
    long memory = twtest_live_objects(TWTEST_MEMORY);
    long bitmaps = twtest_live_objects(TWTEST_BITMAPS);
    long palettes = twtest_live_objects(TWTEST_PALETTES);
    bool operator==(const LiveObjects& o) const {
        return memory == o.memory && bitmaps == o.bitmaps && palettes == o.palettes;
    }
};

// Little-endian field access on file bytes.
uint32_t U32(const std::vector<uint8_t>& b, size_t at);
uint16_t U16(const std::vector<uint8_t>& b, size_t at);
void PutU32(std::vector<uint8_t>& b, size_t at, uint32_t v);
