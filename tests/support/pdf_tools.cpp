/*
 * Runs the poppler programs on a PDF file and reads their output back from scratch files. One path
 * yields the text, the other renders the first page into pixels, in which ink_box can then find
 * the printed area. Tests can ask first whether the programs are there.
 */
#include "pdf_tools.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace twt {

namespace {

// The process id keeps test processes running side by side apart. Within one process the names
// repeat, so calls must not overlap.
std::string scratch(const char* suffix) {
    return "/tmp/tw-pdf-" + std::to_string(getpid()) + suffix;
}

} // namespace

bool have_pdf_tools() {
    return std::system("command -v pdftotext >/dev/null && command -v pdftoppm >/dev/null") == 0;
}

std::string pdf_text(const std::string& path) {
    const std::string out = scratch(".txt");
    const std::string cmd = "pdftotext '" + path + "' '" + out + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return {};
    std::ifstream f(out);
    std::stringstream ss;
    ss << f.rdbuf();
    std::remove(out.c_str());
    return ss.str();
}

bool pdf_raster(const std::string& path, int dpi, Raster* r) {
    const std::string base = scratch("");
    // With -singlefile the output name carries no page number, so it is simply the base plus
    // ".ppm".
    const std::string cmd = "pdftoppm -singlefile -f 1 -l 1 -r " + std::to_string(dpi) + " '" +
                            path + "' '" + base + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return false;
    const std::string file = base + ".ppm";
    std::ifstream f(file, std::ios::binary);
    std::string magic;
    int maxval = 0;
    f >> magic >> r->width >> r->height >> maxval;
    // Exactly one whitespace byte separates the header from the pixels; leaving it in would shift
    // every colour byte by one.
    f.get();
    if (magic != "P6" || maxval != 255 || r->width <= 0 || r->height <= 0) return false;
    std::vector<unsigned char> rgb(static_cast<size_t>(r->width) * r->height * 3);
    f.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    std::remove(file.c_str());
    if (!f) return false;
    r->pixels.resize(static_cast<size_t>(r->width) * r->height);
    // Bytes 0x12, 0x34, 0x56 become 0x123456.
    for (size_t i = 0; i < r->pixels.size(); ++i)
        r->pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
    return true;
}

bool near_white(uint32_t p) {
    return (p >> 16 & 0xFF) >= 240 && (p >> 8 & 0xFF) >= 240 && (p & 0xFF) >= 240;
}

// Right and bottom are one past the last inked pixel: a lone one at (4, 2) gives 4, 2, 5, 3. Any
// ink therefore makes box[2] at least 1, and 0 means a white page.
bool ink_box(const Raster& r, int box[4]) {
    box[0] = r.width;
    box[1] = r.height;
    box[2] = box[3] = 0;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (!near_white(r.at(x, y))) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x + 1);
                box[3] = std::max(box[3], y + 1);
            }
    return box[2] > 0;
}

} // namespace twt
