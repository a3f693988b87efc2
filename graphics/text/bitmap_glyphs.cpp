/*
 * Turns the 8 x 8 characters of a ROM font into runs of set pixels at a given multiple and keeps
 * them for reuse. KeptBitmapGlyphs finds or makes the entry for a font and multiple, and the entry
 * builds a character when it is first asked for. Nothing in here takes the lock by itself: the
 * caller holds LockBitmapGlyphs from before the lookup until it has finished with the runs.
 */
#include "text/bitmap_glyphs.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

std::unique_ptr<BitmapGlyph> Runs(const uint8_t* rows, int mx, int my);

struct Sized final : KeptBitmapFace {
    const RomFont* font = nullptr;
    int multiple_x = 1, multiple_y = 1;
    std::array<std::unique_ptr<BitmapGlyph>, 256> glyphs;

    const BitmapGlyph& glyph(unsigned char c) override {
        if (!glyphs[c]) glyphs[c] = Runs(font->glyph(c), multiple_x, multiple_y);
        return *glyphs[c];
    }
};

constexpr size_t sizes_kept = 4; // the most recently used first

// Allocated and never deleted, so no destructor ends them while the program exits.
std::mutex& glyph_mutex = *new std::mutex;
std::vector<std::unique_ptr<Sized>>& sizes = *new std::vector<std::unique_ptr<Sized>>;

Sized& SizedFor(const RomFont& font, int mx, int my) {
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Sized& s = *sizes[i];
        if (s.font == &font && s.multiple_x == mx && s.multiple_y == my) {
            // Moves entry i to the front and keeps the order of the rest: with i = 2, A B C D
            // becomes C A B D.
            std::rotate(sizes.begin(), sizes.begin() + i, sizes.begin() + i + 1);
            return *sizes.front();
        }
    }
    // The last entry is the least recently used; its glyphs go with it.
    if (sizes.size() == sizes_kept) sizes.pop_back();
    auto s = std::make_unique<Sized>();
    s->font = &font;
    s->multiple_x = mx;
    s->multiple_y = my;
    sizes.insert(sizes.begin(), std::move(s));
    return *sizes.front();
}

std::unique_ptr<BitmapGlyph> Runs(const uint8_t* rows, int mx, int my) {
    auto glyph = std::make_unique<BitmapGlyph>();
    glyph->bounds = RECT{0, 0, 8 * mx, 8 * my};
    for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 8;) {
            if (!(rows[r] & (0x80 >> b))) {
                ++b;
                continue;
            }
            // Row 0x3C at mx 2 gives b = 2 and e = 6: one run from column 4 up to, not including,
            // 12, repeated on my rows.
            int e = b;
            while (e < 8 && (rows[r] & (0x80 >> e)))
                ++e;
            for (int y = r * my; y < (r + 1) * my; ++y)
                glyph->runs.push_back(TwRun{static_cast<short>(y), static_cast<short>(b * mx),
                                            static_cast<short>(e * mx)});
            b = e;
        }
    return glyph;
}

} // namespace

std::unique_lock<std::mutex> LockBitmapGlyphs() {
    return std::unique_lock<std::mutex>(glyph_mutex);
}

KeptBitmapFace& KeptBitmapGlyphs(const RomFont& font, int multiple_x, int multiple_y) {
    return SizedFor(font, multiple_x, multiple_y);
}
