/*
 * Turns a logical font into a shared face at one pixel size and renders its glyphs to runs of set
 * pixels on demand. sized_face_for matches a font file, opens it through open_face and builds a
 * SizedFace, whose constructor fixes the metrics; glyph then renders a byte on first use and keeps
 * the result. With no matching or readable file the built-in bitmap glyphs are used instead.
 * Several sizes can share one FreeType face, so the size is set again before each load. Locks are
 * taken in the order cache, open faces, FreeType; taking them in reverse could deadlock.
 */
#include "text/sized_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "text/builtin_face.h"
#include "kernel/cp1252.h"

namespace tw::text {

namespace {

// FreeType objects are not thread-safe: every use of the library and of any
// face happens under this lock.
std::mutex ft_mutex;

// Must be called with ft_mutex held. A failed start is remembered as null and not tried again,
// which makes open_face fail for any file not already open.
FT_Library ft_library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) return static_cast<FT_Library>(nullptr);
        // Fixed hinting engines, whatever FREETYPE_PROPERTIES says, so that
        // text renders the same everywhere.
        FT_UInt tt_version = TT_INTERPRETER_VERSION_40;
        FT_Property_Set(l, "truetype", "interpreter-version", &tt_version);
        FT_UInt cff_engine = FT_HINTING_ADOBE;
        FT_Property_Set(l, "cff", "hinting-engine", &cff_engine);
        FT_Property_Set(l, "type1", "hinting-engine", &cff_engine);
        return l;
    }();
    return lib;
}

} // namespace

struct FaceHandle {
    FT_Face face = nullptr;
    double units_per_em = 1000;
    double win_ascent = 800, win_descent = 200, avg_width = 500;
    ~FaceHandle() {
        std::lock_guard lock(ft_mutex);
        if (face) FT_Done_Face(face);
    }
};

namespace {

// Gives one handle per path and face index, opening the file on the first request. The map keeps a
// reference, so an opened face stays open for the rest of the process. A failure gives null and is
// not stored, so the next request tries the file again.
std::shared_ptr<FaceHandle> open_face(const FaceFile& file) {
    // Left alive at exit: window threads may still draw while the program ends.
    static std::mutex& faces_mutex = *new std::mutex;
    static auto& faces = *new std::map<std::tuple<std::string, int>, std::shared_ptr<FaceHandle>>;
    std::lock_guard faces_lock(faces_mutex);
    auto key = std::make_tuple(file.path, file.index);
    if (auto it = faces.find(key); it != faces.end()) return it->second;

    std::lock_guard lock(ft_mutex);
    FT_Library lib = ft_library();
    FT_Face face = nullptr;
    if (!lib || FT_New_Face(lib, file.path.c_str(), file.index, &face) != 0) return nullptr;
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    auto handle = std::shared_ptr<FaceHandle>(new FaceHandle);
    handle->face = face;
    if (face->units_per_EM > 0) handle->units_per_em = face->units_per_EM;
    const double em = handle->units_per_em;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF. The sum must be positive because
    // the SizedFace constructor divides by ascent plus descent; the two fallbacks below keep that
    // true as well.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        handle->win_ascent = os2->usWinAscent;
        handle->win_descent = os2->usWinDescent;
        if (os2->xAvgCharWidth > 0)
            handle->avg_width = os2->xAvgCharWidth;
        else
            handle->avg_width = em / 2;
    } else if (face->bbox.yMax - face->bbox.yMin > 0) {
        handle->win_ascent = face->bbox.yMax;
        handle->win_descent = -face->bbox.yMin;
        handle->avg_width = em / 2;
    } else {
        handle->win_ascent = em * 0.8;
        handle->win_descent = em * 0.2;
        handle->avg_width = em / 2;
    }
    faces.emplace(key, handle);
    return handle;
}

// FreeType sizes have 64 units to the pixel: 12.5 px gives 800. The lower bound of one pixel keeps
// a tiny or very narrow request from becoming size 0.
long to_26_6(double px, double max_px) {
    return std::lround(std::clamp(px, 1.0, max_px) * 64.0);
}

} // namespace

// A positive lfHeight is the whole cell, a negative one the em size, and 0 means a cell of 16.
// With 1000 units per em, ascent 900 and descent 300, both 24 and -20 give 20 pixels per em,
// ascent 18, descent 6 and an internal leading of 4.
SizedFace::SizedFace(std::shared_ptr<FaceHandle> face, const LOGFONTA& lf)
    : face_(std::move(face)) {
    const FaceHandle& f = *face_;
    const double total = f.win_ascent + f.win_descent;
    int64_t height = lf.lfHeight;
    if (height == 0) height = 16;
    height = std::clamp<int64_t>(height, -max_cell, max_cell);
    double ppem_y;
    if (height > 0) {
        ppem_y = static_cast<double>(height) * f.units_per_em / total;
        ascent_ = static_cast<int>(std::lround(height * f.win_ascent / total));
        // Taking the remainder instead of rounding separately makes ascent plus descent equal the
        // clamped height exactly.
        descent_ = static_cast<int>(height) - ascent_;
    } else {
        ppem_y = static_cast<double>(-height);
        ascent_ = static_cast<int>(std::lround(ppem_y * f.win_ascent / f.units_per_em));
        descent_ = static_cast<int>(std::lround(ppem_y * f.win_descent / f.units_per_em));
    }
    ppem_y = std::max(ppem_y, 1.0);
    internal_leading_ = std::max(0, cell_height() - static_cast<int>(std::lround(ppem_y)));

    const double natural_avg = std::max(f.avg_width * ppem_y / f.units_per_em, 1.0 / 64);
    double ppem_x = ppem_y;
    if (lf.lfWidth != 0) {
        const int64_t w =
            std::min<int64_t>(std::llabs(static_cast<int64_t>(lf.lfWidth)), max_width);
        // Stretches horizontally until the average character is w wide: at 20 pixels per em with a
        // natural average of 10, lfWidth 5 gives a ppem_x of 10, half the vertical size.
        ppem_x = ppem_y * static_cast<double>(w) / natural_avg;
        ave_width_ = static_cast<int>(w);
    } else {
        ave_width_ = static_cast<int>(std::lround(natural_avg));
    }
    x_size_ = to_26_6(ppem_x, 4.0 * max_width);
    y_size_ = to_26_6(ppem_y, max_cell);
    max_width_ = static_cast<int>(
        std::lround(f.face->max_advance_width * (x_size_ / 64.0) / f.units_per_em));
    fixed_pitch_ = FT_IS_FIXED_WIDTH(f.face);
    synth_bold_ = lf.lfWeight >= FW_SEMIBOLD && !(f.face->style_flags & FT_STYLE_FLAG_BOLD);
    synth_italic_ = lf.lfItalic && !(f.face->style_flags & FT_STYLE_FLAG_ITALIC);
}

SizedFace::SizedFace(const LOGFONTA& lf) {
    // Cell height as asked (a negative height asks for the glyph height,
    // which is 7 of the 8 units); the width keeps the cell's proportions.
    int64_t height = lf.lfHeight;
    if (height == 0) height = 16;
    if (height < 0)
        height = (-height * kBuiltinCellHeight + kBuiltinGlyphRows - 1) / kBuiltinGlyphRows;
    height = std::clamp<int64_t>(height, 1, max_cell);
    int64_t width = lf.lfWidth != 0 ? std::llabs(static_cast<int64_t>(lf.lfWidth))
                                    : (height * kBuiltinCellWidth + kBuiltinCellHeight / 2) /
                                          kBuiltinCellHeight;
    width = std::clamp<int64_t>(width, 1, max_width);
    ascent_ = static_cast<int>((height * kBuiltinGlyphRows + kBuiltinCellHeight / 2) /
                               kBuiltinCellHeight);
    descent_ = static_cast<int>(height) - ascent_;
    ave_width_ = max_width_ = static_cast<int>(width);
    fixed_pitch_ = true;
    synth_bold_ = lf.lfWeight >= FW_SEMIBOLD;
}

void SizedFace::render_builtin(unsigned char byte, Glyph& g) const {
    const int width = ave_width_, height = cell_height();
    const uint8_t* rows = builtin_glyph_rows(byte);
    // Bold widens every stroke by one glyph unit's worth of columns.
    const int bold = synth_bold_ ? std::max(1, width / kBuiltinCellWidth / 2) : 0;
    auto column = [&](int unit) { return unit * width / kBuiltinCellWidth; };
    g.advance = width;
    for (int y = 0; y < height; ++y) {
        const int unit_row = y * kBuiltinCellHeight / height;
        if (unit_row >= kBuiltinGlyphRows) break;
        const uint8_t bits = rows[unit_row];
        for (int c = 0; c < 5;) {
            if (!(bits & (0x10 >> c))) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < 5 && (bits & (0x10 >> c)))
                ++c;
            const int x0 = column(start);
            // In a very narrow cell both ends of a stroke can map to the same column; x0 + 1 keeps
            // it at least one pixel wide.
            g.runs.push_back({y, x0, std::max(column(c), x0 + 1) + bold});
        }
    }
}

SizedFace::~SizedFace() {
    for (auto& g : glyphs_)
        delete g.load(std::memory_order_relaxed);
}

// The acquire load pairs with the release store in render, so a cached glyph is seen complete
// without taking the lock. The reference lives as long as this SizedFace.
const Glyph& SizedFace::glyph(unsigned char byte) const {
    if (const Glyph* g = glyphs_[byte].load(std::memory_order_acquire)) return *g;
    return *render(byte);
}

const Glyph* SizedFace::render(unsigned char byte) const {
    std::lock_guard lock(ft_mutex);
    // Another thread may have rendered this byte while this one waited for the lock; without the
    // second look its glyph would be replaced and leaked while callers still refer to it.
    if (const Glyph* g = glyphs_[byte].load(std::memory_order_acquire)) return g;
    auto* g = new Glyph;
    // At 72 dpi a point is a pixel, so the stored 26.6 pixel sizes can be passed as they are. If
    // loading fails, the glyph stays empty with advance 0 and is stored like that, so it is not
    // tried again.
    if (!face_) {
        render_builtin(byte, *g);
    } else if (FT_Face face = face_->face;
               FT_Set_Char_Size(face, x_size_, y_size_, 72, 72) == 0 &&
               FT_Load_Glyph(face, FT_Get_Char_Index(face, kernel::cp1252_to_unicode(byte)),
                             FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) == 0) {
        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (synth_italic_) FT_GlyphSlot_Oblique(slot);
            if (synth_bold_) FT_GlyphSlot_Embolden(slot);
        }
        // Read after the synthetic styles, since emboldening can widen the advance. It is rounded
        // to whole pixels: 672 (10.5 px) gives 704 >> 6 = 11.
        g->advance = std::max(0, static_cast<int>((slot->advance.x + 32) >> 6));
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0 &&
            slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO && slot->bitmap.pitch > 0) {
            const FT_Bitmap& bm = slot->bitmap;
            // bitmap_top counts up from the baseline, runs count down from the cell top: ascent 18
            // and bitmap_top 14 put the first row at 4. Ink above the cell gets negative rows.
            const int top = ascent_ - slot->bitmap_top;
            for (unsigned r = 0; r < bm.rows; ++r) {
                const unsigned char* row = bm.buffer + static_cast<size_t>(r) * bm.pitch;
                unsigned c = 0;
                while (c < bm.width) {
                    while (c < bm.width && !(row[c >> 3] & (0x80 >> (c & 7))))
                        ++c;
                    if (c >= bm.width) break;
                    const unsigned start = c;
                    while (c < bm.width && (row[c >> 3] & (0x80 >> (c & 7))))
                        ++c;
                    g->runs.push_back({top + static_cast<int32_t>(r),
                                       slot->bitmap_left + static_cast<int32_t>(start),
                                       slot->bitmap_left + static_cast<int32_t>(c)});
                }
            }
        }
    }
    // Runs were added in rising row order, so the first and last give the vertical bounds; the
    // horizontal ones need a scan.
    if (!g->runs.empty()) {
        g->ink_x0 = g->runs.front().x0;
        g->ink_x1 = g->runs.front().x1;
        g->ink_y0 = g->runs.front().y;
        g->ink_y1 = g->runs.back().y + 1;
        for (const GlyphRun& r : g->runs) {
            g->ink_x0 = std::min(g->ink_x0, r.x0);
            g->ink_x1 = std::max(g->ink_x1, r.x1);
        }
    }
    glyphs_[byte].store(g, std::memory_order_release);
    return g;
}

std::shared_ptr<const SizedFace> sized_face_for(const LOGFONTA& lf) {
    const std::string name(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
    const std::optional<FaceFile> file =
        match_face(name, lf.lfWeight, lf.lfItalic != 0, lf.lfPitchAndFamily);
    if (!file) return std::make_shared<const SizedFace>(lf);

    using Key = std::tuple<std::string, int, LONG, LONG, bool, bool>;
    // The exact weight can be left out: it has already counted in match_face, whose result is the
    // path and index, and the constructor looks only at the FW_SEMIBOLD threshold.
    const Key key{file->path,      file->index, lf.lfHeight, lf.lfWidth, lf.lfWeight >= FW_SEMIBOLD,
                  lf.lfItalic != 0};
    static std::mutex& cache_mutex = *new std::mutex;
    static auto& cache = *new std::map<Key, std::weak_ptr<const SizedFace>>;
    // The most recent sizes outlive their fonts (settextstyle replaces fonts).
    static auto& recent = *new std::deque<std::shared_ptr<const SizedFace>>;
    constexpr size_t recent_max = 16;

    // Held through opening and building, so two threads asking for the same key get one object.
    std::lock_guard lock(cache_mutex);
    std::shared_ptr<const SizedFace> sized;
    if (auto it = cache.find(key); it != cache.end()) sized = it->second.lock();
    if (!sized) {
        std::shared_ptr<FaceHandle> face = open_face(*file);
        if (!face) return std::make_shared<const SizedFace>(lf); // an unreadable file
        sized = std::make_shared<const SizedFace>(std::move(face), lf);
        cache[key] = sized;
        if (cache.size() > 4 * recent_max)
            std::erase_if(cache, [](auto& kv) { return kv.second.expired(); });
    }
    // Moves the face to the front, or adds it there. When a seventeenth arrives, the least
    // recently requested one loses this reference but lives on while a font still holds it.
    auto pos = std::find(recent.begin(), recent.end(), sized);
    if (pos != recent.end()) recent.erase(pos);
    recent.push_front(sized);
    if (recent.size() > recent_max) recent.pop_back();
    return sized;
}

} // namespace tw::text
