#include "text/rom_font.h"

#include <zlib.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "text/code_page_437.h"

#ifndef TW_CONSOLE_FONT_DIR
#define TW_CONSOLE_FONT_DIR "/usr/share/consolefonts"
#endif

namespace {

// The shades and half blocks, made exactly rather than looked up.
bool block(unsigned char c, int row, int height, uint8_t* out) {
    switch (c) {
    case 0xB0:
        *out = row % 2 ? 0x88 : 0x22;
        return true;
    case 0xB1:
        *out = row % 2 ? 0xAA : 0x55;
        return true;
    case 0xB2:
        *out = row % 2 ? 0xEE : 0xBB;
        return true;
    case 0xDB:
        *out = 0xFF;
        return true;
    case 0xDC:
        *out = row >= height / 2 ? 0xFF : 0x00;
        return true;
    case 0xDD:
        *out = 0xF0;
        return true;
    case 0xDE:
        *out = 0x0F;
        return true;
    case 0xDF:
        *out = row < height / 2 ? 0xFF : 0x00;
        return true;
    default:
        return false;
    }
}

bool read_gz(const std::string& path, std::vector<uint8_t>* data) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[16384];
    int n;
    while ((n = gzread(f, buffer, sizeof buffer)) > 0)
        data->insert(data->end(), buffer, buffer + n);
    const bool ok = n == 0;
    gzclose(f);
    return ok;
}

// A PC Screen Font of the first version: its glyphs, and the glyph of each
// character its table names.
struct ScreenFont {
    std::vector<uint8_t> data;
    int height = 0;
    std::map<char32_t, size_t> glyph_of;

    const uint8_t* glyph(size_t n) const { return &data[4 + n * static_cast<size_t>(height)]; }
    // The glyph of a character of code page 437, or none.
    const size_t* find(char32_t c) const {
        auto found = glyph_of.find(c);
        if (found == glyph_of.end() && c == 0x25BA) found = glyph_of.find(0x25B6);
        if (found == glyph_of.end() && c == 0x25C4) found = glyph_of.find(0x25C0);
        return found == glyph_of.end() ? nullptr : &found->second;
    }
};

const char* parse_psf(std::vector<uint8_t> d, int height, ScreenFont* font) {
    if (d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return "not a PC screen font";
    const int mode = d[2], size = d[3];
    if (size != height) return "cells of another height";
    if (!(mode & 0x02)) return "no table of characters";
    const size_t count = mode & 0x01 ? 512 : 256;
    const size_t table = 4 + count * size;
    if (d.size() < table) return "glyphs cut short";
    size_t glyph = 0;
    bool sequence = false;
    for (size_t at = table; glyph < count && at + 1 < d.size(); at += 2) {
        const unsigned u = d[at] | d[at + 1] << 8;
        if (u == 0xFFFF) {
            ++glyph;
            sequence = false;
        } else if (u == 0xFFFE) {
            sequence = true; // combining sequences are not single characters
        } else if (!sequence) {
            font->glyph_of.emplace(u, glyph);
        }
    }
    if (glyph < count) return "table of characters cut short";
    font->data = std::move(d);
    font->height = height;
    return nullptr;
}

// The code page's characters from `main`, but where it lacks one or draws
// it with another one's glyph (Uni2's fonts draw ═ as ─, ╔ as ┌), from
// `more` when that font has a glyph of its own for it.
void fill(const ScreenFont& main, const ScreenFont* more, RomFont* font) {
    const std::array<char32_t, 256>& characters = CodePage437();
    std::map<size_t, int> users; // main's glyph: how many characters take it
    for (int c = 1; c < 256; ++c)
        if (const size_t* g = main.find(characters[c])) ++users[*g];
    const int height = main.height;
    font->height = height;
    for (int c = 1; c < 256; ++c) { // byte 0 is blank
        uint8_t* rows = &font->rows[c * height];
        if (block(static_cast<unsigned char>(c), 0, height, rows)) {
            for (int r = 0; r < height; ++r)
                block(static_cast<unsigned char>(c), r, height, &rows[r]);
            continue;
        }
        const size_t* g = main.find(characters[c]);
        const size_t* other = more ? more->find(characters[c]) : nullptr;
        const uint8_t* glyph = nullptr;
        if (other && (!g || users[*g] > 1))
            glyph = more->glyph(*other);
        else if (g)
            glyph = main.glyph(*g);
        else if (const size_t* q = main.find(U'?'))
            glyph = main.glyph(*q);
        if (glyph) std::memcpy(rows, glyph, static_cast<size_t>(height));
    }
}

struct Cache {
    std::mutex mutex;
    std::string folder = TW_CONSOLE_FONT_DIR;
    std::map<int, std::unique_ptr<RomFont>> fonts; // by height; null when failed
    // What heights 8, 14 and 16 give once tried, read without the lock.
    std::atomic<const RomFont*> ready[3] = {};
    std::atomic<bool> known[3] = {};
    std::vector<std::unique_ptr<RomFont>> retired; // may still be drawn with
};

Cache& cache() {
    static Cache* c = new Cache; // used by text drawn while the program exits
    return *c;
}

// `path`'s font, with the glyphs it lacks or shares from `more_path`'s
// when that one is there and sound.
std::unique_ptr<RomFont> Load(const std::string& path, const std::string& more_path, int height) {
    std::vector<uint8_t> data;
    if (!read_gz(path, &data)) {
        std::fprintf(stderr, "tarnwick: font file %s is missing; text is drawn in another font\n",
                     path.c_str());
        return nullptr;
    }
    ScreenFont main;
    if (const char* why = parse_psf(std::move(data), height, &main)) {
        std::fprintf(stderr,
                     "tarnwick: font file %s is damaged (%s); text is drawn in another font\n",
                     path.c_str(), why);
        return nullptr;
    }
    std::vector<uint8_t> more_data;
    ScreenFont more;
    const bool more_read =
        read_gz(more_path, &more_data) && parse_psf(std::move(more_data), height, &more) == nullptr;
    auto font = std::make_unique<RomFont>();
    fill(main, more_read ? &more : nullptr, font.get());
    return font;
}

} // namespace

const RomFont* PcRomFont(int height) {
    if (height != 8 && height != 14 && height != 16) return nullptr;
    Cache& c = cache();
    const int slot = height == 8 ? 0 : height == 14 ? 1 : 2;
    if (c.known[slot].load(std::memory_order_acquire))
        return c.ready[slot].load(std::memory_order_relaxed);
    std::lock_guard lock(c.mutex);
    auto found = c.fonts.find(height);
    if (found == c.fonts.end())
        found = c.fonts
                    .emplace(height,
                             Load(c.folder + "/Uni2-VGA" + std::to_string(height) + ".psf.gz",
                                  c.folder + "/FullGreek-VGA" + std::to_string(height) + ".psf.gz",
                                  height))
                    .first;
    return found->second.get();
}

void SetRomFontFolder(const char* folder) {
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    c.folder = folder ? folder : TW_CONSOLE_FONT_DIR;
    for (auto& [height, font] : c.fonts)
        if (font) c.retired.push_back(std::move(font));
    c.fonts.clear();
    for (auto& known : c.known)
        known.store(false, std::memory_order_release);
}
