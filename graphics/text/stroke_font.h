// Vector fonts in the Hershey format: each character a list of strokes
// (polylines) in font units, y growing downwards.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct StrokePoint {
    int x, y;
};

struct StrokeGlyph {
    int left = 0, right = 0; // the advance is right - left
    std::vector<StrokePoint> points;
    std::vector<uint32_t> stroke_ends; // one past each stroke's last point
};

// The characters 32 to 126 and the extent of all their strokes.
struct StrokeFont {
    static constexpr int first = 32, count = 95;
    std::array<StrokeGlyph, count> glyphs;
    int top = 0, bottom = 0; // highest and lowest stroke point of all glyphs

    // The glyph of a byte; bytes without one are drawn as '?'.
    const StrokeGlyph& glyph(unsigned char c) const {
        return glyphs[c >= first && c < first + count ? c - first : '?' - first];
    }
};

// Reads a font in the Hershey text format (one glyph a line, in the order of
// the characters from 32; long glyphs may go on over following lines). On
// malformed data returns nothing and says why in `error`.
std::optional<StrokeFont> ParseStrokeFont(std::string_view text, std::string* error);
