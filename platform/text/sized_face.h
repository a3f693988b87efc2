// A face at one pixel size, with its cell metrics and a cache of its glyphs
// rendered without antialiasing.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "text/face_match.h"
#include "tw/text.h"

namespace tw::text {

// Pixels of one glyph row, half open: columns [x0, x1) of row y. y counts
// from the top of the text cell, x from the pen position.
struct GlyphRun {
    int32_t y, x0, x1;
};

struct Glyph {
    int advance = 0;                // never negative
    int32_t ink_x0 = 0, ink_x1 = 0; // columns the runs cover, from the pen
    int32_t ink_y0 = 0, ink_y1 = 0; // rows they cover, from the cell top
    std::vector<GlyphRun> runs;
};

struct FaceHandle; // an opened FreeType face

class SizedFace {
  public:
    // Largest cell height and widest average character width served; larger
    // requests are clamped to these.
    static constexpr int max_cell = 2048;
    static constexpr int max_width = 4096;

    SizedFace(std::shared_ptr<FaceHandle> face, const LOGFONTA& lf);
    // The built-in face (no font installed) at the size `lf` asks for.
    explicit SizedFace(const LOGFONTA& lf);
    ~SizedFace();
    SizedFace(const SizedFace&) = delete;
    SizedFace& operator=(const SizedFace&) = delete;

    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int cell_height() const { return ascent_ + descent_; }
    int internal_leading() const { return internal_leading_; }
    int ave_char_width() const { return ave_width_; }
    int max_char_width() const { return max_width_; }
    bool fixed_pitch() const { return fixed_pitch_; }

    // The glyph of a Windows-1252 byte, rendered on first use. Thread-safe.
    const Glyph& glyph(unsigned char byte) const;

  private:
    const Glyph* render(unsigned char byte) const;
    void render_builtin(unsigned char byte, Glyph& g) const;

    std::shared_ptr<FaceHandle> face_; // null: the built-in face
    long x_size_ = 0, y_size_ = 0;     // 26.6 pixels
    bool synth_bold_ = false, synth_italic_ = false;
    int ascent_ = 0, descent_ = 0, internal_leading_ = 0, ave_width_ = 0, max_width_ = 0;
    bool fixed_pitch_ = false;
    mutable std::array<std::atomic<const Glyph*>, 256> glyphs_{};
};

// The sized face for a logical font: the built-in face when no face is
// installed at all.
// Sized faces are shared between fonts with the same face and size, and the
// most recently used ones stay cached after their fonts are deleted.
std::shared_ptr<const SizedFace> sized_face_for(const LOGFONTA& lf);

} // namespace tw::text
