/*
 * Replays drawing calls given in logical coordinates onto a GDI device context. The current state
 * st_ holds mapping, attributes, objects, position and clip; update_mapping folds its mapping into
 * map_, through which the drawing methods turn logical points into whole context coordinates.
 * Objects stay descriptions in slots_ and st_ until realize makes GDI objects of them, which ready
 * triggers before a drawing if dirty_ is set. Outside a path a drawing asks ready, pays spend for
 * the pixels it may cover and then calls GDI; inside one, most shapes are collected as figures for
 * fill_path. The constructor records the context's state and the destructor puts it back, so the
 * context must outlive the object.
 */
#include "picture/metafile/playback.h"

#include "gdi/dc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw::picture {
namespace {

// Coordinates far beyond any page (a million pixels), yet small enough that
// absurd curves and pens cost little to clip away.
constexpr double kCoordLimit = 1 << 20;
// Slots and saved states a metafile may use.
constexpr uint32_t kMaxSlots = 65536;
constexpr size_t kMaxSaved = 1024;
// Points a path may collect.
constexpr size_t kMaxPathPoints = size_t{1} << 16;

// Rounds a mapped coordinate to a LONG. The clamp comes before the conversion because an
// out-of-range lround has no defined result: 3e9 becomes 1048576. The limit also leaves room for
// the later arithmetic, since the difference of two results is at most 2097152 and cannot
// overflow.
LONG to_long(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<LONG>(std::lround(std::clamp(v, -kCoordLimit, kCoordLimit)));
}

RECT intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Rectangles that do not meet give an empty one, not a negative one: 0..10 with 20..30 has
    // left 20 and right 10, and right is raised to 20. ready and area rely on left == right
    // meaning empty.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

bool finite(const Affine& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.e) && std::isfinite(m.f);
}

} // namespace

// Multiplies the matrices so that p applies first. With p doubling x and q shifting it by 5, the
// result has a = 2 and e = 5, so x = 3 gives 11; in the other order it would give 16.
Affine Affine::then(const Affine& p, const Affine& q) {
    return {q.a * p.a + q.c * p.b, q.b * p.a + q.d * p.b,       q.a * p.c + q.c * p.d,
            q.b * p.c + q.d * p.d, q.a * p.e + q.c * p.f + q.e, q.b * p.e + q.d * p.f + q.f};
}

// One factor for lengths that have no direction, such as pen widths, font heights and corner
// sizes. It is the geometric mean of the stretch: a mapping of 2 by 8 gives 4.
double Affine::scale() const {
    return std::sqrt(std::fabs(a * d - b * c));
}

Playback::Object Playback::pen(UINT style, double width, COLORREF color) {
    Object o;
    o.kind = Object::Pen;
    o.style = style;
    o.width = width;
    o.color = color & 0xFFFFFF;
    return o;
}

Playback::Object Playback::brush(UINT style, COLORREF color, ULONG_PTR hatch) {
    Object o;
    o.kind = Object::Brush;
    o.style = style;
    o.color = color & 0xFFFFFF;
    o.hatch = hatch;
    return o;
}

Playback::Object Playback::font(const LOGFONTA& lf) {
    Object o;
    o.kind = Object::Font;
    o.font = lf;
    // The last byte is forced to zero so that the face name ends inside its array even when the
    // caller filled it completely.
    o.font.lfFaceName[LF_FACESIZE - 1] = 0;
    return o;
}

// A placeholder that takes up a slot but cannot be selected. add_object sees the slot as used, so
// the objects added later keep the indices their records expect, while select_object ignores it.
Playback::Object Playback::other() {
    Object o;
    o.kind = Object::Other;
    return o;
}

// Saves what the destructor must put back before anything is changed, then builds the starting
// state. st_.clip has to be final before apply_clip and the work budget, since both are computed
// from it.
Playback::Playback(HDC hdc, const Affine& to_target, const RECT& clip, PointD pixels_per_mm)
    : hdc_(hdc), to_target_(to_target), per_mm_(pixels_per_mm) {
    GetViewportOrgEx(hdc, &origin_);
    old_pen_ = GetCurrentObject(hdc, OBJ_PEN);
    old_brush_ = GetCurrentObject(hdc, OBJ_BRUSH);
    old_font_ = GetCurrentObject(hdc, OBJ_FONT);
    old_text_ = GetTextColor(hdc);
    old_bk_ = GetBkColor(hdc);
    old_bk_mode_ = GetBkMode(hdc);
    old_rop2_ = GetROP2(hdc);
    old_align_ = GetTextAlign(hdc);
    old_clip_ = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 1 only when the context has a clip region. The destructor needs to know
    // the difference, because a context without one must get a null region back, not an empty
    // region that hides everything.
    had_clip_ = old_clip_ && GetClipRgn(hdc, old_clip_) == 1;
    st_.clip = clip;
    if (had_clip_) {
        RECT box;
        GetRgnBox(old_clip_, &box);
        // The clip region is in device units, while st_.clip is in the context's logical units, so
        // the viewport origin is subtracted here and added again in apply_clip.
        box = {box.left - origin_.x, box.top - origin_.y, box.right - origin_.x,
               box.bottom - origin_.y};
        st_.clip = intersect(st_.clip, box);
    }
    st_.pen.kind = Object::Pen;
    st_.pen.stock = BLACK_PEN;
    st_.brush.kind = Object::Brush;
    st_.brush.stock = WHITE_BRUSH;
    st_.font.kind = Object::Font;
    st_.font.stock = SYSTEM_FONT;
    update_mapping();
    apply_clip();
    apply_attributes();
    // The drawings together may cover the target 256 times over (at least
    // 4 million pixels): a small file of many large records costs no more.
    work_left_ = std::max(double(1 << 22), 256.0 * area(st_.clip));
}

Playback::~Playback() {
    // The old objects are selected before the made ones are deleted, because GDI does not delete
    // an object that is still selected into a context.
    SelectObject(hdc_, old_pen_);
    SelectObject(hdc_, old_brush_);
    SelectObject(hdc_, old_font_);
    for (HGDIOBJ h : made_)
        if (h) DeleteObject(h);
    SetTextColor(hdc_, old_text_);
    SetBkColor(hdc_, old_bk_);
    SetBkMode(hdc_, old_bk_mode_);
    SetROP2(hdc_, old_rop2_);
    SetTextAlign(hdc_, old_align_);
    SelectClipRgn(hdc_, had_clip_ ? old_clip_ : nullptr);
    if (old_clip_) DeleteObject(old_clip_);
}

// Mapping ------------------------------------------------------------------

void Playback::update_mapping() {
    double sx = 1, sy = 1;
    // Metric modes have a fixed unit size, with y growing upwards, hence the negative sy. At 96
    // pixels per inch, twips give sx = (96 / 25.4) / (1440 / 25.4) = 0.0667, so 1440 units span 96
    // pixels.
    auto metric = [&](double units_per_mm) {
        sx = per_mm_.x / units_per_mm;
        sy = -per_mm_.y / units_per_mm;
    };
    switch (st_.map_mode) {
    case kMapLoMetric:
        metric(10);
        break;
    case kMapHiMetric:
        metric(100);
        break;
    case kMapLoEnglish:
        metric(100 / 25.4);
        break;
    case kMapHiEnglish:
        metric(1000 / 25.4);
        break;
    case kMapTwips:
        metric(1440 / 25.4);
        break;
    case kMapIsotropic:
    case kMapAnisotropic: {
        // The guard covers a zero window extent, although the setters already refuse one; the axis
        // then keeps a scale of 1.
        auto ratio = [](double v, double w) { return w != 0 ? v / w : 1.0; };
        sx = ratio(st_.vp_ext.x, st_.win_ext.x);
        sy = ratio(st_.vp_ext.y, st_.win_ext.y);
        if (st_.map_mode == kMapIsotropic) {
            // Both axes take the smaller magnitude but keep their own signs, so shapes keep their
            // proportions and any mirroring: 0.5 and -0.25 become 0.25 and -0.25.
            const double m = std::min(std::fabs(sx), std::fabs(sy));
            sx = std::copysign(m, sx);
            sy = std::copysign(m, sy);
        }
        break;
    }
    default:
        break;
    }
    // The offsets make the window origin land on the viewport origin. With win_org.x = 100,
    // vp_org.x = 10 and sx = 2 the offset is -190, and 100 * 2 - 190 = 10.
    const Affine page{
        sx, 0, 0, sy, st_.vp_org.x - st_.win_org.x * sx, st_.vp_org.y - st_.win_org.y * sy};
    // The order is fixed: world transform, then window to viewport, then reference device to
    // context. If the product overflows, the zero matrix sends every point to (0, 0), so that no
    // infinite or NaN factor reaches the pen and font sizes.
    Affine m = Affine::then(Affine::then(st_.world, page), to_target_);
    map_ = finite(m) ? m : Affine{0, 0, 0, 0, 0, 0};
    // Pens and fonts are sized by the mapping, so those made under the old one no longer fit.
    dirty_ = true;
}

void Playback::set_map_mode(int mode) {
    if (mode < kMapText || mode > kMapAnisotropic) return;
    st_.map_mode = mode;
    update_mapping();
}

void Playback::set_window_org(double x, double y) {
    st_.win_org = {x, y};
    update_mapping();
}

void Playback::set_window_ext(double x, double y) {
    // A zero extent is ignored and the previous one kept, since update_mapping divides by it. This
    // also catches a zero numerator passed through scale_window_ext.
    if (x == 0 || y == 0) return;
    st_.win_ext = {x, y};
    update_mapping();
}

void Playback::set_viewport_org(double x, double y) {
    st_.vp_org = {x, y};
    update_mapping();
}

void Playback::set_viewport_ext(double x, double y) {
    if (x == 0 || y == 0) return;
    st_.vp_ext = {x, y};
    update_mapping();
}

void Playback::offset_window_org(double dx, double dy) {
    set_window_org(st_.win_org.x + dx, st_.win_org.y + dy);
}

void Playback::offset_viewport_org(double dx, double dy) {
    set_viewport_org(st_.vp_org.x + dx, st_.vp_org.y + dy);
}

void Playback::scale_window_ext(double xn, double xd, double yn, double yd) {
    if (xd == 0 || yd == 0) return;
    // The multiplication comes before the division, in floating point, so nothing is truncated: an
    // extent of 100 scaled by 3 / 2 becomes 150.
    set_window_ext(st_.win_ext.x * xn / xd, st_.win_ext.y * yn / yd);
}

void Playback::scale_viewport_ext(double xn, double xd, double yn, double yd) {
    if (xd == 0 || yd == 0) return;
    set_viewport_ext(st_.vp_ext.x * xn / xd, st_.vp_ext.y * yn / yd);
}

void Playback::set_world(const Affine& m) {
    if (!finite(m)) return;
    st_.world = m;
    update_mapping();
}

void Playback::modify_world(const Affine& m, int mode) {
    switch (mode) {
    case 1:
        set_world(Affine{});
        break;
    case 2: // the new transform applies first
        set_world(Affine::then(m, st_.world));
        break;
    // Here the new transform applies after the current one, the reverse of mode 2.
    case 3:
        set_world(Affine::then(st_.world, m));
        break;
    case 4:
        set_world(m);
        break;
    default:
        break;
    }
}

void Playback::save() {
    if (saved_.size() < kMaxSaved) saved_.push_back(st_);
}

void Playback::restore(int which) {
    const int64_t depth = static_cast<int64_t>(saved_.size());
    // Turns both forms of the argument into an index into saved_. With three saved states, -1
    // gives 2, the latest, and 1 gives 0, the first. Zero gives -1 and is ignored, as is a level
    // that does not exist.
    const int64_t keep = which < 0 ? depth + which : int64_t{which} - 1;
    if (keep < 0 || keep >= depth) return;
    st_ = saved_[static_cast<size_t>(keep)];
    // The restored state and those saved after it leave the stack, so each can be returned to
    // once.
    saved_.resize(static_cast<size_t>(keep));
    // map_, the context's clip and its attributes are derived from st_ and not saved with it, so
    // they are all set again. The objects follow at the next drawing, through dirty_.
    update_mapping();
    apply_clip();
    apply_attributes();
    // The drawings together may cover the target 256 times over (at least
    // 4 million pixels): a small file of many large records costs no more.
    work_left_ = std::max(double(1 << 22), 256.0 * area(st_.clip));
}

void Playback::intersect_clip(double l, double t, double r, double b) {
    const RECT box = map_box(l, t, r, b);
    // The box's right and bottom edges are outside it, as for a region.
    st_.clip = intersect(st_.clip, RECT{box.left, box.top, box.right + 1, box.bottom + 1});
    apply_clip();
}

void Playback::apply_clip() {
    HRGN r = CreateRectRgn(st_.clip.left + origin_.x, st_.clip.top + origin_.y,
                           st_.clip.right + origin_.x, st_.clip.bottom + origin_.y);
    if (!r) return;
    // SelectClipRgn takes a copy of the region, so it can be deleted right away. It also replaces
    // the earlier clip instead of narrowing it, which is what lets restore widen the clip again.
    SelectClipRgn(hdc_, r);
    DeleteObject(r);
}

void Playback::apply_attributes() {
    SetTextColor(hdc_, st_.text_color);
    SetBkColor(hdc_, st_.bk_color);
    SetBkMode(hdc_, st_.bk_mode);
    SetROP2(hdc_, st_.rop2);
    SetTextAlign(hdc_, st_.text_align);
    dirty_ = true;
}

void Playback::set_text_color(COLORREF c) {
    st_.text_color = c & 0xFFFFFF;
    SetTextColor(hdc_, st_.text_color);
}

void Playback::set_bk_color(COLORREF c) {
    st_.bk_color = c & 0xFFFFFF;
    SetBkColor(hdc_, st_.bk_color);
}

void Playback::set_bk_mode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE) return;
    st_.bk_mode = mode;
    SetBkMode(hdc_, mode);
}

void Playback::set_rop2(int rop) {
    if (rop < R2_BLACK || rop > R2_WHITE) return;
    st_.rop2 = rop;
    SetROP2(hdc_, rop);
}

void Playback::set_text_align(UINT align) {
    // Only the alignment bits are kept. With TA_UPDATECP set, TextOutA would start at the
    // context's own current position and ignore the point that text passes.
    st_.text_align = align & (TA_CENTER | TA_RIGHT | TA_BASELINE | TA_BOTTOM);
    SetTextAlign(hdc_, st_.text_align);
}

POINT Playback::map(PointD p) const {
    return {to_long(map_.a * p.x + map_.c * p.y + map_.e),
            to_long(map_.b * p.x + map_.d * p.y + map_.f)};
}

std::vector<POINT> Playback::map_all(const std::vector<PointD>& pts) const {
    std::vector<POINT> out;
    out.reserve(pts.size());
    for (const PointD& p : pts)
        out.push_back(map(p));
    return out;
}

// A box given by two corners, as the context's inclusive corners: the right
// and bottom edges of a metafile's box lie outside it.
RECT Playback::map_box(double l, double t, double r, double b) const {
    const POINT p = map({l, t}), q = map({r, b});
    // Sorting the corners makes a mirrored mapping or reversed input give a proper box. Corners
    // (10, 5) and (30, 25) become 10, 5, 29, 24, while a box without width keeps right equal to
    // left.
    RECT box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
    if (box.right > box.left) --box.right;
    if (box.bottom > box.top) --box.bottom;
    return box;
}

// Objects ------------------------------------------------------------------

HGDIOBJ Playback::make(const Object& o) const {
    // Stock objects are used as they are, whatever the mapping; only described objects are scaled
    // below.
    if (o.stock >= 0) return GetStockObject(o.stock);
    const double s = map_.scale();
    switch (o.kind) {
    case Object::Pen: {
        UINT style = o.style & PS_STYLE_MASK;
        if (style == PS_NULL) return GetStockObject(NULL_PEN);
        // The dashed styles CreatePen knows pass through. Of the higher ones, PS_ALTERNATE becomes
        // dotted, its nearest match, and the others solid.
        if (style > PS_DASHDOTDOT) style = style == PS_ALTERNATE ? PS_DOT : PS_SOLID;
        // A pen wider than twice the rectangle covers it from anywhere near;
        // wider ones only cost time.
        const double most = 2.0 * (double(st_.clip.right - st_.clip.left) +
                                   double(st_.clip.bottom - st_.clip.top)) +
                            2;
        // The width is at least one pixel, so a pen of width 0 or a strongly reduced one still
        // shows. The inner max keeps the bounds in order, which std::clamp requires. For a clip of
        // 100 by 50 the upper bound is 302.
        const double w = std::clamp(std::round(o.width * s), 1.0, std::max(1.0, most));
        return CreatePen(static_cast<int>(style), static_cast<int>(w), o.color);
    }
    case Object::Brush:
        if (o.style == BS_NULL) return GetStockObject(NULL_BRUSH);
        if (o.style == BS_HATCHED && o.hatch <= HS_DIAGCROSS)
            return CreateHatchBrush(static_cast<int>(o.hatch), o.color);
        // Other brush styles, and hatches outside the known range, are drawn in their plain
        // colour.
        return CreateSolidBrush(o.color);
    case Object::Font: {
        LOGFONTA lf = o.font;
        auto scaled = [s](LONG v) {
            if (v == 0) return LONG{0};
            const double r = std::clamp(std::round(v * s), -100000.0, 100000.0);
            // A size that is not zero must not round to zero, because GDI reads zero as a request
            // for its default size. The sign is kept too, since it tells character height from
            // cell height: -3 at scale 0.1 gives -1.
            return static_cast<LONG>(r == 0 ? (v < 0 ? -1 : 1) : r);
        };
        lf.lfHeight = scaled(lf.lfHeight);
        lf.lfWidth = std::abs(scaled(lf.lfWidth));
        if (map_.flips()) lf.lfEscapement = lf.lfOrientation = 0;
        return CreateFontIndirectA(&lf);
    }
    default:
        return nullptr;
    }
}

void Playback::realize() {
    if (!dirty_) return;
    dirty_ = false;
    const Object* wanted[3] = {&st_.pen, &st_.brush, &st_.font};
    for (int i = 0; i < 3; ++i) {
        HGDIOBJ h = make(*wanted[i]);
        // When creation fails, the object selected before stays in use and drawing goes on with
        // it.
        if (!h) continue;
        // The new object is selected first, which frees the old one to be deleted on the next
        // line.
        SelectObject(hdc_, h);
        if (made_[i]) DeleteObject(made_[i]);
        // A stock object is recorded as null, so neither the next change nor the destructor
        // deletes it.
        made_[i] = wanted[i]->stock >= 0 ? nullptr : h;
    }
}

// Must come before the GDI call of a drawing, since it is what selects the current pen, brush and
// font. With an empty clip it returns early and leaves dirty_ set, so no objects are made for
// drawings that cannot show.
bool Playback::ready() {
    if (st_.clip.left >= st_.clip.right || st_.clip.top >= st_.clip.bottom) return false;
    realize();
    return true;
}

bool Playback::spend(double pixels) {
    if (work_left_ < 0) return false;
    // The extra 1 charges drawings that cover nothing, so an endless run of them also uses up the
    // budget. With 10 left, a cost of 9 leaves 0 and is allowed; the next drawing, even of cost 0,
    // is refused.
    work_left_ -= pixels + 1;
    return work_left_ >= 0;
}

double Playback::area(const RECT& box) const {
    // Takes inclusive corners in either order, hence the + 1: a box with equal corners counts as
    // one pixel. Given st_.clip itself, the extra row and column are cut off again by the
    // intersection.
    const RECT in =
        intersect({std::min(box.left, box.right), std::min(box.top, box.bottom),
                   std::max(box.left, box.right) + 1, std::max(box.top, box.bottom) + 1},
                  st_.clip);
    if (in.left >= in.right || in.top >= in.bottom) return 0;
    return double(in.right - in.left) * double(in.bottom - in.top);
}

double Playback::area(const std::vector<POINT>& pts) const {
    if (pts.empty()) return 0;
    RECT box{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const POINT& p : pts) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    return area(box);
}

double Playback::length(const std::vector<POINT>& pts) const {
    // The clip's area caps the estimate, as a line cannot cover more than that, and ends the loop
    // early for long point lists. A line of 100 pixels with a pen 3 wide costs 300, if the clip is
    // larger.
    const double clip = area(st_.clip);
    double n = 0;
    for (size_t i = 1; i < pts.size() && n < clip; ++i)
        n += std::hypot(double(pts[i].x) - pts[i - 1].x, double(pts[i].y) - pts[i - 1].y);
    return std::min(clip, n * std::max(1.0, st_.pen.width * map_.scale()));
}

void Playback::set_object(uint32_t slot, const Object& o) {
    if (slot >= kMaxSlots) return;
    // Growing the table fills any skipped slots with objects of kind None, which select_object
    // ignores and add_object may use.
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    slots_[slot] = o;
}

void Playback::add_object(const Object& o) {
    // Slots below first_free_ are taken, so a table of many objects is not
    // searched from the start for each new one.
    while (first_free_ < slots_.size() && slots_[first_free_].kind != Object::None)
        ++first_free_;
    set_object(static_cast<uint32_t>(first_free_), o);
}

void Playback::select_object(uint32_t slot) {
    if (slot >= slots_.size()) return;
    const Object& o = slots_[slot];
    switch (o.kind) {
    case Object::Pen:
        // The state takes a copy, so deleting or replacing the slot later does not affect the
        // object in use or the saved states.
        st_.pen = o;
        break;
    case Object::Brush:
        st_.brush = o;
        break;
    case Object::Font:
        st_.font = o;
        break;
    default:
        return;
    }
    dirty_ = true;
}

void Playback::select_stock(uint32_t stock) {
    Object o;
    o.stock = static_cast<int>(stock);
    // The platform numbers stock brushes 0 to 5, pens 6 to 8 and fonts from 10 upwards, with the
    // default palette at 15 among the fonts. Other numbers leave the selection as it was.
    if (stock <= NULL_BRUSH) {
        o.kind = Object::Brush;
        st_.brush = o;
    } else if (stock >= WHITE_PEN && stock <= NULL_PEN) {
        o.kind = Object::Pen;
        st_.pen = o;
    } else if (stock >= OEM_FIXED_FONT && stock <= DEFAULT_GUI_FONT && stock != DEFAULT_PALETTE) {
        o.kind = Object::Font;
        st_.font = o;
    } else {
        return;
    }
    dirty_ = true;
}

void Playback::delete_object(uint32_t slot) {
    if (slot >= slots_.size()) return;
    slots_[slot] = Object{};
    // Keeps the rule that no slot below first_free_ is free. With slots 0 to 2 taken, deleting 1
    // makes the next added object take slot 1, and the one after that slot 3.
    first_free_ = std::min<size_t>(first_free_, slot);
}

// Drawing ------------------------------------------------------------------

void Playback::move_to(PointD p) {
    st_.pos = p;
    // In a path each move starts a new open figure, to which connected lines are then appended.
    if (st_in_path_) {
        path_.push_back({p});
        path_closed_.push_back(false);
    }
}

void Playback::line_to(PointD p) {
    if (st_in_path_) {
        path_add({st_.pos, p}, false, true);
    } else if (ready() && spend(length({map(st_.pos), map(p)}))) {
        const POINT a = map(st_.pos), b = map(p);
        // The context's position is set for every line, because st_.pos is kept in logical units
        // and the mapping may have changed since it was set.
        MoveToEx(hdc_, a.x, a.y, nullptr);
        LineTo(hdc_, b.x, b.y);
    }
    st_.pos = p;
}

void Playback::polyline(const std::vector<PointD>& pts, bool from_current) {
    if (pts.empty()) return;
    std::vector<PointD> all;
    // The old position is read here before it is replaced below, and it is replaced even when
    // nothing gets drawn, so later records continue from the right point.
    if (from_current) all.push_back(st_.pos);
    all.insert(all.end(), pts.begin(), pts.end());
    if (from_current) st_.pos = pts.back();
    if (st_in_path_) {
        path_add(std::move(all), false, from_current);
        return;
    }
    if (all.size() < 2 || !ready()) return;
    const std::vector<POINT> p = map_all(all);
    if (!spend(length(p))) return;
    Polyline(hdc_, p.data(), static_cast<int>(p.size()));
}

void Playback::polygon(const std::vector<PointD>& pts) {
    if (st_in_path_) {
        path_add(pts, true, false);
        return;
    }
    if (pts.size() < 2 || !ready()) return;
    const std::vector<POINT> p = map_all(pts);
    if (!spend(area(p))) return;
    Polygon(hdc_, p.data(), static_cast<int>(p.size()));
}

// The counts must add up to no more than pts.size(), because they cut pts into consecutive
// figures.
void Playback::poly_polygon(const std::vector<PointD>& pts, const std::vector<uint32_t>& counts) {
    if (st_in_path_) {
        size_t at = 0;
        for (uint32_t n : counts) {
            path_add({pts.begin() + static_cast<long>(at), pts.begin() + static_cast<long>(at + n)},
                     true, false);
            at += n;
        }
        return;
    }
    if (counts.empty() || !ready()) return;
    const std::vector<POINT> p = map_all(pts);
    if (!spend(area(p))) return;
    std::vector<INT> sizes(counts.begin(), counts.end());
    PolyPolygon(hdc_, p.data(), sizes.data(), static_cast<int>(sizes.size()));
}

void Playback::poly_polyline(const std::vector<PointD>& pts, const std::vector<uint32_t>& counts) {
    size_t at = 0;
    for (uint32_t n : counts) {
        polyline({pts.begin() + static_cast<long>(at), pts.begin() + static_cast<long>(at + n)},
                 false);
        at += n;
    }
}

void Playback::flatten_bezier(PointD p0, PointD p1, PointD p2, PointD p3,
                              std::vector<PointD>& out) const {
    const POINT a = map(p0), b = map(p1), c = map(p2), d = map(p3);
    const double span = std::hypot(double(b.x) - a.x, double(b.y) - a.y) +
                        std::hypot(double(c.x) - b.x, double(c.y) - b.y) +
                        std::hypot(double(d.x) - c.x, double(d.y) - c.y);
    // The number of segments grows with the square root of the control polygon's length in context
    // pixels: 100 pixels give 10 segments. The points are mapped only for this measure; the output
    // stays logical, so it can also go into a path.
    const int n = static_cast<int>(std::clamp(std::ceil(std::sqrt(span)), 1.0, 64.0));
    // Starts at 1 because the curve's first point is already in out, as the start of the line or
    // the end of the previous curve.
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
        out.push_back({w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
                       w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y});
    }
}

void Playback::bezier(const std::vector<PointD>& pts, bool from_current) {
    std::vector<PointD> ctl;
    if (from_current) ctl.push_back(st_.pos);
    ctl.insert(ctl.end(), pts.begin(), pts.end());
    if (ctl.size() < 4) return;
    std::vector<PointD> line{ctl[0]};
    // Neighbouring curves share an end point, so the step is 3: seven control points make two
    // curves, from 0 to 3 and from 3 to 6. Points left over are ignored.
    for (size_t i = 0; i + 3 < ctl.size(); i += 3)
        flatten_bezier(ctl[i], ctl[i + 1], ctl[i + 2], ctl[i + 3], line);
    // polyline puts the current position in front itself, so the first point is dropped here to
    // avoid a double one.
    polyline(from_current ? std::vector<PointD>(line.begin() + 1, line.end()) : line, from_current);
}

void Playback::flatten_ellipse(double l, double t, double r, double b,
                               std::vector<PointD>& out) const {
    const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    const double size = std::max(std::fabs(rx), std::fabs(ry)) * map_.scale();
    // About 5 times the square root of the larger radius in context pixels, so a radius of 100
    // gives 50 points. The first point is not repeated at the end, since the figure is added as
    // closed.
    const int n = static_cast<int>(std::clamp(std::ceil(std::sqrt(size) * 5), 8.0, 1024.0));
    for (int i = 0; i < n; ++i) {
        const double a = 2 * 3.14159265358979323846 * i / n;
        out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
}

void Playback::rectangle(double l, double t, double r, double b) {
    if (st_in_path_) {
        path_add({{l, t}, {r, t}, {r, b}, {l, b}}, true, false);
        return;
    }
    if (!ready()) return;
    const RECT box = map_box(l, t, r, b);
    if (!spend(area(box))) return;
    Rectangle(hdc_, box.left, box.top, box.right, box.bottom);
}

void Playback::round_rect(double l, double t, double r, double b, double w, double h) {
    if (st_in_path_) {
        rectangle(l, t, r, b);
        return;
    }
    if (!ready()) return;
    const RECT box = map_box(l, t, r, b);
    if (!spend(area(box))) return;
    const double s = map_.scale();
    RoundRect(hdc_, box.left, box.top, box.right, box.bottom, to_long(std::fabs(w) * s),
              to_long(std::fabs(h) * s));
}

void Playback::ellipse(double l, double t, double r, double b) {
    if (st_in_path_) {
        std::vector<PointD> pts;
        flatten_ellipse(l, t, r, b, pts);
        path_add(std::move(pts), true, false);
        return;
    }
    if (!ready()) return;
    const RECT box = map_box(l, t, r, b);
    if (!spend(area(box))) return;
    Ellipse(hdc_, box.left, box.top, box.right, box.bottom);
}

void Playback::curve(Curve kind, double l, double t, double r, double b, PointD start, PointD end) {
    // Done before the early return, so the position moves on even when nothing is drawn.
    if (kind == Curve::ArcTo) st_.pos = end;
    if (st_in_path_ || !ready()) return;
    const RECT box = map_box(l, t, r, b);
    if (!spend(area(box))) return;
    POINT s = map(start), e = map(end);
    if (map_.flips()) std::swap(s, e); // counter-clockwise in the records is clockwise here
    switch (kind) {
    case Curve::Arc:
    case Curve::ArcTo:
        Arc(hdc_, box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
        break;
    case Curve::Chord:
        Chord(hdc_, box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
        break;
    case Curve::Pie:
        Pie(hdc_, box.left, box.top, box.right, box.bottom, s.x, s.y, e.x, e.y);
        break;
    }
}

void Playback::text(PointD at, const std::string& cp1252) {
    if (cp1252.empty() || st_in_path_ || !ready()) return;
    // The real extent is not measured; each character is charged as 256 pixels, up to the same
    // 8192 characters that are drawn.
    if (!spend(256.0 * std::min<size_t>(cp1252.size(), 8192))) return;
    const POINT p = map(at);
    TextOutA(hdc_, p.x, p.y, cp1252.data(),
             static_cast<int>(std::min<size_t>(cp1252.size(), 8192)));
}

void Playback::bitmap(double x, double y, double w, double h, const Image& img,
                      const SourceRect& src) {
    if (st_in_path_ || !ready() || img.width <= 0) return;
    const POINT p = map({x, y}), q = map({x + w, y + h});
    if (!spend(area(RECT{p.x, p.y, q.x, q.y}))) return;
    SourceRect s = src;
    // A mirrored target is drawn by swapping the source edges, as draw_image gets a positive size:
    // x from 50 to 10 becomes left 10 and width 40 with x0 and x1 exchanged.
    if (q.x < p.x) std::swap(s.x0, s.x1);
    if (q.y < p.y) std::swap(s.y0, s.y1);
    gdi::Dc* dc = gdi::dc_from(hdc_);
    if (!dc) return;
    const int64_t l = std::min(p.x, q.x), t = std::min(p.y, q.y);
    // This writes to the surface directly and not through GDI, so the viewport origin has to be
    // added by hand.
    draw_image(dc->surface, dc->clip, l + origin_.x, t + origin_.y, std::abs(int64_t{q.x} - p.x),
               std::abs(int64_t{q.y} - p.y), img, s);
}

void Playback::pattern_block(double x, double y, double w, double h, DWORD rop) {
    if (st_in_path_ || !ready()) return;
    const POINT p = map({x, y}), q = map({x + w, y + h});
    if (!spend(area(RECT{p.x, p.y, q.x, q.y}))) return;
    // The corners are sorted so that PatBlt gets a positive size. A rop that uses a pattern takes
    // the brush that ready has selected.
    PatBlt(hdc_, std::min(p.x, q.x), std::min(p.y, q.y), std::abs(q.x - p.x), std::abs(q.y - p.y),
           rop);
}

// Paths --------------------------------------------------------------------

void Playback::begin_path() {
    abort_path();
    st_in_path_ = true;
}

void Playback::abort_path() {
    st_in_path_ = false;
    path_.clear();
    path_closed_.clear();
}

void Playback::path_add(std::vector<PointD> pts, bool closed, bool continues) {
    size_t total = 0;
    for (const auto& f : path_)
        total += f.size();
    // An addition that would pass the limit is dropped whole. Empty lists are refused too, which
    // the front() calls here and in fill_path depend on.
    if (total + pts.size() > kMaxPathPoints || pts.empty()) return;
    if (continues && !path_.empty() && !path_closed_.back()) {
        // The first new point is the current position, which already ends the open figure, so it
        // is skipped. After a closed figure the other branch keeps it, as the start of a new one.
        path_.back().insert(path_.back().end(), pts.begin() + 1, pts.end());
    } else {
        path_.push_back(std::move(pts));
        path_closed_.push_back(closed);
    }
    if (closed) {
        path_closed_.back() = true;
        // Closing a figure returns the position to its first point.
        st_.pos = path_.back().front();
    }
}

void Playback::close_figure() {
    // Only marks the figure. The edge back to its start is added when it is stroked, and the next
    // connected line starts a new figure.
    if (!path_closed_.empty()) path_closed_.back() = true;
}

// Fills before it strokes, so that the outline lies on top. The path is used up either way, even
// when nothing could be drawn.
void Playback::fill_path(bool fill, bool stroke) {
    st_in_path_ = false;
    if (!path_.empty() && ready()) {
        if (fill) {
            std::vector<PointD> pts;
            std::vector<uint32_t> counts;
            for (const auto& f : path_) {
                pts.insert(pts.end(), f.begin(), f.end());
                counts.push_back(static_cast<uint32_t>(f.size()));
            }
            // The figures go to PolyPolygon in one call, so that one lying inside another can
            // leave a hole; filled one by one they would cover each other.
            const std::vector<POINT> p = map_all(pts);
            std::vector<INT> sizes(counts.begin(), counts.end());
            if (!spend(area(p))) sizes.clear();
            // PolyPolygon also draws outlines with the selected pen. The null pen prevents that,
            // and the real one is put back for the stroke.
            HGDIOBJ pen = SelectObject(hdc_, GetStockObject(NULL_PEN));
            PolyPolygon(hdc_, p.data(), sizes.data(), static_cast<int>(sizes.size()));
            SelectObject(hdc_, pen);
        }
        if (stroke)
            for (size_t i = 0; i < path_.size(); ++i) {
                std::vector<POINT> p = map_all(path_[i]);
                // Polyline does not join the ends, so a closed figure needs its first point again
                // to get its last edge.
                if (path_closed_[i]) p.push_back(p.front());
                if (p.size() >= 2 && spend(length(p)))
                    Polyline(hdc_, p.data(), static_cast<int>(p.size()));
            }
    }
    path_.clear();
    path_closed_.clear();
}

} // namespace tw::picture
