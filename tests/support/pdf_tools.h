// Reading printed PDF files back with poppler's command-line tools.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace twt {

// True when pdftotext and pdftoppm are installed.
bool have_pdf_tools();

// The text of a PDF file (pdftotext), empty when it cannot be read.
std::string pdf_text(const std::string& path);

// The first page of a PDF rendered at `dpi` (pdftoppm); pixels 0x00RRGGBB.
struct Raster {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
bool pdf_raster(const std::string& path, int dpi, Raster* out);

// White within what a PDF printer's colour conversion leaves of it.
bool near_white(uint32_t pixel);

// The bounding box of the pixels that are not near white: left, top, right
// and bottom (exclusive); false for a white page.
bool ink_box(const Raster& r, int box[4]);

} // namespace twt
