// readimagefile of a 1920 x 1080 picture onto the hidden page of a 1920 x
// 1080 headless window (file read, decode and draw) against the decoders
// alone from memory into a buffer: tjDecompress2, libpng's simplified
// reader, giflib's DGifSlurp. Then the stretch of a decoded 1920 x 1080
// picture into 640 x 480 (averaged) and 3840 x 2160 (nearest) against
// pixman's scaled composite with the nearest filter; the shrink also against
// pixman's filters that average: the separable box convolution (every source
// pixel weighed by the area it covers, as ours) and the "good" filter
// (bilinear, four source pixels per destination pixel).
#include "bench_ratios.h"

#include "graphics.h"
#include "tarnwick_test.h"
#include "twplatform.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <pixman.h>
#include <png.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The convert command in Files spells out the same size, and the decoders write into buffers of kW
// * kH pixels, so both must change together.
constexpr int kW = 1920, kH = 1080;

// Reads the whole file without newline translation. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A photograph-like picture in three formats, made once with ImageMagick.
struct Files {
    // Runs on the first call of files(), which the benchmarks make before their timing loops, so
    // neither the conversion nor the reads are timed.
    Files() {
        const std::string base = "/tmp/tw_picture_bench";
        jpeg = base + ".jpg", png = base + ".png", gif = base + ".gif";
        // All three files come from one PPM, so the formats carry the same picture, apart from
        // JPEG loss and the cut to the 256 colours a GIF palette can hold. The fixed seed makes
        // the plasma repeatable, and && stops the chain at the first command that fails.
        const std::string make = "convert -size 1920x1080 -seed 5 plasma:fractal -blur 0x2 " +
                                 base + ".ppm && convert " + base + ".ppm -quality 90 " + jpeg +
                                 " && convert " + base + ".ppm " + png + " && convert " + base +
                                 ".ppm -colors 256 " + gif;
        if (std::system(make.c_str()) != 0) std::abort();
        // The bytes feed the bare decoders, which thus skip the file read; the paths are for
        // readimagefile, which includes it.
        jpeg_bytes = read_file(jpeg);
        png_bytes = read_file(png);
        gif_bytes = read_file(gif);
    }
    std::string jpeg, png, gif;
    std::vector<uint8_t> jpeg_bytes, png_bytes, gif_bytes;
};

Files& files() {
    static Files f;
    return f;
}

void window() {
    // The initialiser of a local static runs once, so later calls reuse the open window. The
    // headless choice has to come before initwindow.
    static bool open = [] {
        twtest_use_headless();
        initwindow(kW, kH, "bench", 0, 0, true, false);
        setactivepage(1); // drawn on while page 0 is shown
        return true;
    }();
    (void)open;
}

// The corners passed to readimagefile are inclusive, so the target is the full page of 1920 x
// 1080. The window is opened before the loop to keep it out of the timing.
void read_image(benchmark::State& st, const std::string& path) {
    window();
    for (auto _ : st)
        readimagefile(path.c_str(), 0, 0, kW - 1, kH - 1);
}

void BM_readimagefile_jpeg(benchmark::State& st) {
    read_image(st, files().jpeg);
}
void BM_readimagefile_png(benchmark::State& st) {
    read_image(st, files().png);
}
void BM_readimagefile_gif(benchmark::State& st) {
    read_image(st, files().gif);
}

void BM_tjDecompress2(benchmark::State& st) {
    const std::vector<uint8_t>& b = files().jpeg_bytes;
    std::vector<uint8_t> out(size_t{kW} * kH * 4);
    // One handle serves all iterations, so its creation is not part of the measured time.
    tjhandle tj = tjInitDecompress();
    for (auto _ : st) {
        // A pitch of 0 means packed rows, here 1920 * 4 = 7680 bytes, which matches the size of
        // the output buffer.
        tjDecompress2(tj, b.data(), static_cast<unsigned long>(b.size()), out.data(), kW, 0, kH,
                      TJPF_BGRX, 0);
        benchmark::ClobberMemory();
    }
    tjDestroy(tj);
}

void BM_libpng(benchmark::State& st) {
    const std::vector<uint8_t>& b = files().png_bytes;
    std::vector<uint8_t> out(size_t{kW} * kH * 4);
    for (auto _ : st) {
        // libpng wants a zeroed struct with the version set before the read begins. The read of
        // the header fills in the format of the file, so the wanted output format can only be set
        // after it and before the finish. The finish also releases the reader's state, hence a new
        // struct for each iteration.
        png_image img{};
        img.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&img, b.data(), b.size());
        img.format = PNG_FORMAT_BGRA;
        png_image_finish_read(&img, nullptr, out.data(), 0, nullptr);
        benchmark::ClobberMemory();
    }
}

// A read position over bytes owned elsewhere, handed to giflib as its user data; the bytes must
// outlive the decoding.
struct Memory {
    const uint8_t* data;
    size_t size, pos;
};

int gif_read(GifFileType* g, GifByteType* buf, int n) {
    auto* m = static_cast<Memory*>(g->UserData);
    // Never reads past the end: with size 10, pos 7 and n 5 it takes 3 bytes, and after that 0.
    // The short count is how giflib learns that the input has ended.
    const size_t take = std::min(static_cast<size_t>(n), m->size - m->pos);
    std::memcpy(buf, m->data + m->pos, take);
    m->pos += take;
    return static_cast<int>(take);
}

void BM_giflib(benchmark::State& st) {
    const std::vector<uint8_t>& b = files().gif_bytes;
    for (auto _ : st) {
        // A new cursor starts each decode at byte 0. It is declared ahead of the GIF handle, which
        // points to it until the close.
        Memory m{b.data(), b.size(), 0};
        int err = 0;
        GifFileType* g = DGifOpen(&m, gif_read, &err);
        DGifSlurp(g);
        // RasterBits holds palette indices, so turning them into colours is not part of this
        // figure. The use of one pixel keeps the result alive for the optimiser.
        benchmark::DoNotOptimize(g->SavedImages[0].RasterBits[0]);
        DGifCloseFile(g, &err);
    }
}

// A decoded picture and a memory page of w x h to stretch it into.
struct Stretch {
    // Decodes the picture and selects the target bitmap once, so that render() alone is timed. The
    // picture's size is fetched here because Render takes its source rectangle in HIMETRIC units,
    // not pixels.
    explicit Stretch(int w, int h) : w(w), h(h) {
        LoadPictureFromMemory(files().png_bytes.data(), files().png_bytes.size(), &pic);
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, w, h);
        SelectObject(dc, bitmap);
        pic->get_Width(&hw);
        pic->get_Height(&hh);
    }
    // The picture's y axis points up, so the source starts at hh and has the height -hh; with a
    // positive height from 0 the picture would come out upside down.
    void render() { pic->Render(dc, 0, 0, w, h, 0, hh, hw, -hh, nullptr); }
    int w, h;
    IPicture* pic = nullptr;
    HDC dc;
    HBITMAP bitmap;
    OLE_XSIZE_HIMETRIC hw = 0;
    OLE_YSIZE_HIMETRIC hh = 0;
};

void stretch(benchmark::State& st, int w, int h) {
    Stretch s(w, h);
    for (auto _ : st) {
        s.render();
        benchmark::ClobberMemory();
    }
}

enum class Filter { Nearest, Good, Box };

// Times only the composite: images, transform and filter are set up before the loop. The source is
// a synthetic pattern, not the decoded picture that stretch() uses.
void pixman_stretch(benchmark::State& st, int w, int h, Filter filter) {
    std::vector<uint32_t> src(size_t{kW} * kH), dst(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, src.data(), kW * 4);
    pixman_image_t* d = pixman_image_create_bits(PIXMAN_x8r8g8b8, w, h, dst.data(), w * 4);
    // pixman's transform maps destination to source, so the factor is source size over destination
    // size: 1920 / 640 = 3 and 1080 / 480 = 2.25 for the shrink, 0.5 on both axes for 3840 x 2160.
    const pixman_fixed_t sx = pixman_double_to_fixed(double(kW) / w),
                         sy = pixman_double_to_fixed(double(kH) / h);
    pixman_transform_t t;
    pixman_transform_init_scale(&t, sx, sy);
    pixman_image_set_transform(s, &t);
    if (filter == Filter::Box) {
        int n = 0;
        // The two scales set the width of the box, so it covers the source area of one destination
        // pixel. The last two arguments are bits of subpixel position, 4 giving 16 phases per
        // axis; n receives the number of parameters.
        pixman_fixed_t* params = pixman_filter_create_separable_convolution(
            &n, sx, sy, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX, PIXMAN_KERNEL_BOX,
            4, 4);
        pixman_image_set_filter(s, PIXMAN_FILTER_SEPARABLE_CONVOLUTION, params, n);
        // pixman keeps its own copy of the parameters, so the array can go at once.
        std::free(params);
    } else {
        pixman_image_set_filter(
            s, filter == Filter::Good ? PIXMAN_FILTER_GOOD : PIXMAN_FILTER_NEAREST, nullptr, 0);
    }
    for (auto _ : st) {
        // The SRC operator replaces the destination without blending, so every iteration does the
        // same work whatever the last one left there.
        pixman_image_composite32(PIXMAN_OP_SRC, s, nullptr, d, 0, 0, 0, 0, 0, 0, w, h);
        benchmark::ClobberMemory();
    }
    // The images only borrow the memory of src and dst, so they are released here, before the
    // vectors go out of scope.
    pixman_image_unref(s);
    pixman_image_unref(d);
}

void BM_stretch_640x480(benchmark::State& st) {
    stretch(st, 640, 480);
}
void BM_pixman_nearest_640x480(benchmark::State& st) {
    pixman_stretch(st, 640, 480, Filter::Nearest);
}
void BM_pixman_box_640x480(benchmark::State& st) {
    pixman_stretch(st, 640, 480, Filter::Box);
}
void BM_pixman_good_640x480(benchmark::State& st) {
    pixman_stretch(st, 640, 480, Filter::Good);
}
void BM_stretch_3840x2160(benchmark::State& st) {
    stretch(st, 3840, 2160);
}
void BM_pixman_nearest_3840x2160(benchmark::State& st) {
    pixman_stretch(st, 3840, 2160, Filter::Nearest);
}

BENCHMARK(BM_readimagefile_jpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tjDecompress2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_readimagefile_png)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_libpng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_readimagefile_gif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_giflib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stretch_640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pixman_nearest_640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pixman_box_640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pixman_good_640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_stretch_3840x2160)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pixman_nearest_3840x2160)->Unit(benchmark::kMillisecond);

} // namespace

// Each pair names two benchmarks as BENCHMARK registered them, so renaming a function means
// changing its string here too. The shrink appears three times, once for each pixman filter.
int main(int argc, char** argv) {
    return run_benchmarks_with_ratios(argc, argv,
                                      {{"BM_readimagefile_jpeg", "BM_tjDecompress2"},
                                       {"BM_readimagefile_png", "BM_libpng"},
                                       {"BM_readimagefile_gif", "BM_giflib"},
                                       {"BM_stretch_640x480", "BM_pixman_nearest_640x480"},
                                       {"BM_stretch_640x480", "BM_pixman_box_640x480"},
                                       {"BM_stretch_640x480", "BM_pixman_good_640x480"},
                                       {"BM_stretch_3840x2160", "BM_pixman_nearest_3840x2160"}});
}
