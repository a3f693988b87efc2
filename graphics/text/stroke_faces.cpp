#include "text/stroke_faces.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <vector>

#include "graphics.h"

#ifndef TW_HERSHEY_FONT_DIR
#define TW_HERSHEY_FONT_DIR "/usr/share/hershey-fonts"
#endif

namespace {

struct Face {
    const char* file; // in the Hershey font folder
    int design_height;
};

// Font numbers 1 to 10: the Hershey family nearest to each stroked font, and
// the height of its characters at size 4.
constexpr std::array<Face, 11> faces{{
    {nullptr, 8},
    {"rowmant.jhf", 31},   // TRIPLEX_FONT: triplex roman
    {"rowmans.jhf", 9},    // SMALL_FONT: simplex roman, drawn small
    {"futuram.jhf", 32},   // SANS_SERIF_FONT: duplex sans serif
    {"gothiceng.jhf", 32}, // GOTHIC_FONT: English gothic
    {"scripts.jhf", 32},   // SCRIPT_FONT: simplex script
    {"futural.jhf", 32},   // SIMPLEX_FONT: simplex sans serif
    {"scriptc.jhf", 31},   // TRIPLEX_SCR_FONT: complex script
    {"timesr.jhf", 32},    // COMPLEX_FONT: complex roman
    {"rowmand.jhf", 32},   // EUROPEAN_FONT: duplex roman
    {"timesrb.jhf", 32},   // BOLD_FONT: bold triplex roman
}};

struct Cache {
    std::mutex mutex;
    std::string folder = TW_HERSHEY_FONT_DIR;
    std::array<std::unique_ptr<StrokeFont>, faces.size()> fonts;
    std::array<bool, faces.size()> tried{};
    // What each font number gives once it was tried, read without the lock.
    std::array<std::atomic<const StrokeFont*>, faces.size()> ready{};
    std::array<std::atomic<bool>, faces.size()> known{};
    // Fonts replaced by a change of folder: text being drawn on another
    // thread may still use one.
    std::vector<std::unique_ptr<StrokeFont>> retired;
};

Cache& cache() {
    static Cache* c = new Cache; // used by text drawn while the program exits
    return *c;
}

std::unique_ptr<StrokeFont> Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tarnwick: font file %s is missing; using the bitmap font\n",
                     path.c_str());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<StrokeFont> font = ParseStrokeFont(text.str(), &error);
    if (!font) {
        std::fprintf(stderr, "tarnwick: font file %s is damaged (%s); using the bitmap font\n",
                     path.c_str(), error.c_str());
        return nullptr;
    }
    return std::make_unique<StrokeFont>(std::move(*font));
}

} // namespace

const StrokeFont* BgiStrokeFont(int font) {
    if (font < TRIPLEX_FONT || font > BOLD_FONT) return nullptr;
    Cache& c = cache();
    if (c.known[font].load(std::memory_order_acquire))
        return c.ready[font].load(std::memory_order_relaxed);
    std::lock_guard lock(c.mutex);
    if (!c.tried[font]) {
        c.tried[font] = true;
        if (c.fonts[font]) c.retired.push_back(std::move(c.fonts[font]));
        c.fonts[font] = Load(c.folder + "/" + faces[font].file);
        c.ready[font].store(c.fonts[font].get(), std::memory_order_relaxed);
        c.known[font].store(true, std::memory_order_release);
    }
    return c.fonts[font].get();
}

int BgiStrokeDesignHeight(int font) {
    return font >= 0 && font < static_cast<int>(faces.size()) ? faces[font].design_height : 8;
}

void SetStrokeFontFolder(const char* folder) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.folder = folder ? folder : TW_HERSHEY_FONT_DIR;
    c.tried.fill(false);
    for (auto& known : c.known)
        known.store(false, std::memory_order_release);
}
