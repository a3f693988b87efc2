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

#ifndef TW_CONSOLE_FONT_DIR
#define TW_CONSOLE_FONT_DIR "/usr/share/consolefonts"
#endif

namespace {

// The symbols that code page 437 shows for the control bytes 0 to 31.
constexpr char32_t low_symbols[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
};

// The characters of the bytes 0x80 to 0xFF in code page 437.
constexpr char32_t high_characters[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The character of each byte of code page 437.
std::array<char32_t, 256> code_page_437() {
    std::array<char32_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = b < 32    ? low_symbols[b]
                   : b < 128 ? static_cast<char32_t>(b)
                             : high_characters[b - 128];
    table[0x7F] = 0x2302;
    return table;
}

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
    const std::array<char32_t, 256> characters = code_page_437();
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
