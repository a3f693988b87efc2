// Platform text against cairo: TextOutA and GetTextExtentPoint32A of a
// 20-character string in the faces and sizes of TRIPLEX_FONT size 1 and
// DEFAULT_FONT size 2.
#include <benchmark/benchmark.h>

#include <cstring>

#include "cairo_text.h"
#include "text/face_match.h"
#include "ratio_report.h"
#include "twplatform.h"

namespace {

// Times the platform's TextOutA and GetTextExtentPoint32A directly, with no window or BGI call
// involved, against CairoText using the same face request and size. Page prepares a memory DC with
// a bitmap and font selected, and the platform benchmarks use its dc. The cairo ones resolve a
// font file through face_file instead. All setup stays outside the timed loops, and main pairs the
// results by name.
constexpr const char* text = "Uso de doble buffer!"; // 20 characters

struct BgiFace {
    const char* name;
    int height, width, weight;
    unsigned pitch_family;
};
constexpr BgiFace triplex1{"Times New Roman", 18, 13, 400, VARIABLE_PITCH | FF_ROMAN};
constexpr BgiFace default2{"Console", 16, 16, 700, FIXED_PITCH};

std::string face_file(const BgiFace& f) {
    auto file = tw::text::match_face(f.name, f.weight, false, f.pitch_family);
    // An empty path reports that no face matched; callers pass it on and rely on CairoText::ok()
    // to skip.
    return file ? file->path : std::string();
}

class Page {
  public:
    // The DC comes first because the bitmap is made from it and both objects are selected into it.
    // The handles SelectObject returns are kept for the destructor. A positive CreateFontA height
    // is a cell height, which is also what CairoText expects.
    explicit Page(const BgiFace& f) {
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 640, 480);
        old_bitmap = SelectObject(dc, bitmap);
        font = CreateFontA(f.height, f.width, 0, 0, f.weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                           f.pitch_family, f.name);
        old_font = SelectObject(dc, font);
        SetTextColor(dc, RGB(255, 255, 0));
        SetBkColor(dc, RGB(0, 0, 0));
    }
    ~Page() {
        // GDI objects should not be deleted while selected into a DC, so the previous font and
        // bitmap go back in before ours are deleted, and the DC goes last.
        SelectObject(dc, old_font);
        DeleteObject(font);
        SelectObject(dc, old_bitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    HDC dc;
    HBITMAP bitmap;
    HFONT font;
    HGDIOBJ old_bitmap, old_font;
};

void text_out(benchmark::State& state, const BgiFace& f) {
    Page page(f);
    // TextOutA takes an explicit length; computing it here keeps strlen out of the timing.
    const int n = int(std::strlen(text));
    int i = 0;
    for (auto _ : state) {
        // x cycles through 10..73 and y through 10..265, so the starting point stays inside the
        // 640 x 480 bitmap however many passes run.
        TextOutA(page.dc, 10 + (i & 63), 10 + (i & 255), text, n);
        ++i;
    }
}

void cairo_out(benchmark::State& state, const BgiFace& f) {
    CairoText c(face_file(f), f.height, f.width, 640, 480);
    if (!c.ok()) return state.SkipWithError("cairo could not load the face");
    int i = 0;
    for (auto _ : state) {
        c.draw(10 + (i & 63), 30 + (i & 255), text);
        ++i;
    }
}

void extent(benchmark::State& state, const BgiFace& f) {
    Page page(f);
    const int n = int(std::strlen(text));
    SIZE sz;
    for (auto _ : state) {
        GetTextExtentPoint32A(page.dc, text, n, &sz);
        // Marks the result as used, so the compiler cannot treat the measured size as dead.
        benchmark::DoNotOptimize(sz);
    }
}

void cairo_width(benchmark::State& state, const BgiFace& f) {
    CairoText c(face_file(f), f.height, f.width, 64, 64);
    if (!c.ok()) return state.SkipWithError("cairo could not load the face");
    for (auto _ : state)
        benchmark::DoNotOptimize(c.width(text));
}

// The first triplex1 is the label that ends the benchmark's name, the second the BgiFace passed
// in. Renaming a label or function means changing the pairs in main as well.
BENCHMARK_CAPTURE(text_out, triplex1, triplex1);
BENCHMARK_CAPTURE(cairo_out, triplex1, triplex1);
BENCHMARK_CAPTURE(text_out, default2, default2);
BENCHMARK_CAPTURE(cairo_out, default2, default2);
BENCHMARK_CAPTURE(extent, triplex1, triplex1);
BENCHMARK_CAPTURE(cairo_width, triplex1, triplex1);

} // namespace

int main(int argc, char** argv) {
    return run_with_ratios(argc, argv,
                           {{"text_out/triplex1", "cairo_out/triplex1"},
                            {"text_out/default2", "cairo_out/default2"},
                            {"extent/triplex1", "cairo_width/triplex1"}});
}
