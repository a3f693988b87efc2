// Playing metafile records onto a drawing context: the mapping from the
// records' logical coordinates to the context, the saved states, the object
// table, and drawing through the platform's calls. Shared by the EMF and WMF
// readers, which only decode records.
#pragma once

#include "picture/image.h"
#include "picture/stretch.h"
#include "tw/gdi.h"
#include "tw/text.h"

#include <string>
#include <vector>

namespace tw::picture {

// Map modes of the records.
enum : int {
    kMapText = 1,
    kMapLoMetric,
    kMapHiMetric,
    kMapLoEnglish,
    kMapHiEnglish,
    kMapTwips,
    kMapIsotropic,
    kMapAnisotropic
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    static Affine then(const Affine& first, const Affine& second); // second after first
    double scale() const;                                          // sqrt |det|
    bool flips() const { return a * d - b * c < 0; }
};

struct PointD {
    double x = 0, y = 0;
};

class Playback {
  public:
    // Plays onto `hdc`: reference-device coordinates map to the context's
    // logical coordinates by `to_target`, and nothing is drawn outside
    // `clip` (logical, right and bottom excluded). `pixels_per_mm` sizes the
    // metric map modes. The context's state is restored and every object
    // made is deleted when the playback ends.
    Playback(HDC hdc, const Affine& to_target, const RECT& clip, PointD pixels_per_mm);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Mapping.
    void set_map_mode(int mode);
    void set_window_org(double x, double y);
    void set_window_ext(double x, double y);
    void set_viewport_org(double x, double y);
    void set_viewport_ext(double x, double y);
    void offset_window_org(double dx, double dy);
    void offset_viewport_org(double dx, double dy);
    void scale_window_ext(double xn, double xd, double yn, double yd);
    void scale_viewport_ext(double xn, double xd, double yn, double yd);
    void set_world(const Affine& m);
    void modify_world(const Affine& m, int mode); // 1 identity, 2 left, 3 right, 4 set
    void save();
    void restore(int which); // < 0: that many levels back; > 0: that level
    void intersect_clip(double l, double t, double r, double b);

    // Attributes.
    void set_text_color(COLORREF c);
    void set_bk_color(COLORREF c);
    void set_bk_mode(int mode);
    void set_rop2(int rop);
    void set_text_align(UINT align);
    void set_fill_mode(int mode) { st_.fill_mode = mode; }

    // Objects as the records describe them; the context's own objects are
    // made when they are selected, from the mapping then in force.
    struct Object {
        enum Kind { None, Pen, Brush, Font, Other } kind = None;
        int stock = -1; // a stock object of the platform
        UINT style = 0;
        double width = 0; // pens: logical width
        COLORREF color = 0;
        ULONG_PTR hatch = 0;
        LOGFONTA font{};
    };
    static Object pen(UINT style, double width, COLORREF color);
    static Object brush(UINT style, COLORREF color, ULONG_PTR hatch);
    static Object font(const LOGFONTA& lf);
    static Object other();
    void set_object(uint32_t slot, const Object& o); // `slot` as the record gives it
    void add_object(const Object& o);                // the lowest free slot (WMF)
    void select_object(uint32_t slot);
    void select_stock(uint32_t stock);
    void delete_object(uint32_t slot);

    // Drawing, in logical coordinates.
    void move_to(PointD p);
    void line_to(PointD p);
    void polyline(const std::vector<PointD>& pts, bool from_current);
    void polygon(const std::vector<PointD>& pts);
    void poly_polygon(const std::vector<PointD>& pts, const std::vector<uint32_t>& counts);
    void poly_polyline(const std::vector<PointD>& pts, const std::vector<uint32_t>& counts);
    void bezier(const std::vector<PointD>& pts, bool from_current);
    void rectangle(double l, double t, double r, double b);
    void round_rect(double l, double t, double r, double b, double w, double h);
    void ellipse(double l, double t, double r, double b);
    enum class Curve { Arc, ArcTo, Chord, Pie };
    void curve(Curve kind, double l, double t, double r, double b, PointD start, PointD end);
    void text(PointD at, const std::string& cp1252);
    // A bitmap into the logical rectangle at (x, y) of w x h; `src` in its
    // pixels, top down.
    void bitmap(double x, double y, double w, double h, const Image& img, const SourceRect& src);
    // A block operation without a source (PATCOPY, BLACKNESS, ...).
    void pattern_block(double x, double y, double w, double h, DWORD rop);

    // Paths: figures collected between begin and end, then filled or stroked.
    void begin_path();
    void end_path() { st_in_path_ = false; }
    void abort_path();
    void close_figure();
    void fill_path(bool fill, bool stroke);

  private:
    struct State {
        int map_mode = kMapText;
        PointD win_org{0, 0}, win_ext{1, 1}, vp_org{0, 0}, vp_ext{1, 1};
        Affine world;
        Object pen, brush, font;
        COLORREF text_color = 0, bk_color = 0xFFFFFF;
        int bk_mode = OPAQUE, rop2 = R2_COPYPEN, fill_mode = 1;
        UINT text_align = 0;
        PointD pos{0, 0};
        RECT clip{0, 0, 0, 0}; // logical coordinates of the context
    };

    void update_mapping();
    void apply_clip();
    void apply_attributes();
    void realize(); // makes and selects the state's objects when needed
    HGDIOBJ make(const Object& o) const;
    POINT map(PointD p) const;
    std::vector<POINT> map_all(const std::vector<PointD>& pts) const;
    RECT map_box(double l, double t, double r, double b) const;
    bool ready(); // realizes; false when nothing can show
    // Takes the pixels a drawing may cover from the work the picture may
    // cost; false, and nothing more is drawn, once that is spent.
    bool spend(double pixels);
    double area(const RECT& box) const;                 // its part inside the clip
    double area(const std::vector<POINT>& pts) const;   // of the points' box
    double length(const std::vector<POINT>& pts) const; // along the points, pen wide
    void path_add(std::vector<PointD> pts, bool closed, bool continues);
    void flatten_bezier(PointD p0, PointD p1, PointD p2, PointD p3, std::vector<PointD>& out) const;
    void flatten_ellipse(double l, double t, double r, double b, std::vector<PointD>& out) const;

    HDC hdc_;
    double work_left_ = 0; // pixels the drawings may still cover
    POINT origin_{0, 0};
    Affine to_target_; // reference device to the context
    Affine map_;       // logical to the context
    PointD per_mm_;
    State st_;
    std::vector<State> saved_;
    std::vector<Object> slots_;
    size_t first_free_ = 0;                         // no free slot below it
    bool dirty_ = true;                             // the selected objects must be made again
    HGDIOBJ made_[3] = {nullptr, nullptr, nullptr}; // pen, brush, font we made
    // The context's own state, put back at the end.
    HGDIOBJ old_pen_, old_brush_, old_font_;
    COLORREF old_text_, old_bk_;
    int old_bk_mode_, old_rop2_;
    UINT old_align_;
    HRGN old_clip_;
    bool had_clip_;
    // The path being collected (logical points), one list per figure.
    bool st_in_path_ = false;
    std::vector<std::vector<PointD>> path_;
    std::vector<bool> path_closed_;
};

} // namespace tw::picture
