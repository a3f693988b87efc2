// JPEG through libjpeg-turbo: baseline, progressive, greyscale and CMYK.
// Errors jump back here instead of ending the program.
#include "picture/image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace tw::picture {
namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool rows_done; // every row decoded: a missing end marker is harmless
};

[[noreturn]] void on_error(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings stay quiet, but a file that ends before its last row is refused
// rather than shown half grey.
void on_emit(j_common_ptr cinfo, int level) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (level < 0 && err->base.msg_code == JWRN_JPEG_EOF && !err->rows_done) on_error(cinfo);
}

// A progressive file refines its picture scan by scan; common files have 10
// or so. Each scan may go over the whole picture again, so a small file of
// many tiny scans would cost a full decode for each: past this many, the
// file is refused.
constexpr int kMaxScans = 100;

void on_progress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) on_error(cinfo);
}

// Adobe CMYK JPEGs store inverted ink values.
uint32_t from_cmyk(const JSAMPLE* p) {
    const uint32_t k = p[3];
    const uint32_t r = p[0] * k / 255, g = p[1] * k / 255, b = p[2] * k / 255;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Everything that lives across setjmp is kept out of the jumping frame.
struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    JSAMPLE* cmyk_row = nullptr;
};

Decoded run(Decoder& d, const uint8_t* data, size_t size, Image& out) {
    jpeg_decompress_struct& cinfo = d.cinfo;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) return Decoded::Malformed;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    Decoded a = image_alloc(out, cinfo.image_width, cinfo.image_height);
    if (a != Decoded::Ok) return a;
    jpeg_start_decompress(&cinfo);
    if (cmyk)
        d.cmyk_row = static_cast<JSAMPLE*>((*cinfo.mem->alloc_sarray)(
            reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, cinfo.output_width * 4, 1)[0]);
    while (cinfo.output_scanline < cinfo.output_height) {
        uint32_t* row = out.row(static_cast<int>(cinfo.output_scanline));
        JSAMPROW target = cmyk ? d.cmyk_row : reinterpret_cast<JSAMPROW>(row);
        if (jpeg_read_scanlines(&cinfo, &target, 1) != 1) return Decoded::Malformed;
        if (cmyk)
            for (JDIMENSION x = 0; x < cinfo.output_width; ++x)
                row[x] = from_cmyk(d.cmyk_row + 4 * x);
    }
    d.err.rows_done = true;
    jpeg_finish_decompress(&cinfo);
    return Decoded::Ok;
}

// The only frame that setjmp returns to twice; it keeps nothing in locals.
[[gnu::noinline]] Decoded guarded_run(Decoder& d, const uint8_t* data, size_t size, Image& out) {
    if (setjmp(d.err.jump) != 0) return Decoded::Malformed;
    return run(d, data, size, out);
}

} // namespace

Decoded decode_jpeg(const uint8_t* data, size_t size, Image& out) {
    Decoder d;
    d.cinfo.err = jpeg_std_error(&d.err.base);
    d.err.base.error_exit = on_error;
    d.err.base.emit_message = on_emit;
    jpeg_create_decompress(&d.cinfo);
    d.progress.progress_monitor = on_progress;
    d.cinfo.progress = &d.progress;
    const Decoded result = guarded_run(d, data, size, out);
    jpeg_destroy_decompress(&d.cinfo);
    if (result != Decoded::Ok) {
        out = Image{};
        return result;
    }
    out.alpha = false;
    return Decoded::Ok;
}

} // namespace tw::picture
