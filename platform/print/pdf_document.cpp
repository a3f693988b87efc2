// Rendering a recorded job with cairo's PDF surface.
#include "print/pdf_document.h"

#include "kernel/cp1252.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace tw::print {

namespace {

// Replays a recorded job onto a cairo PDF surface and collects the output in a string. Positions
// go from printer pixels, and page sizes and margins from hundredths of a millimetre, into points,
// the unit of the PDF surface. Each item is then drawn as a picture or as text at its converted
// position.
constexpr double kPointsPerInch = 72.0;

// 2540 hundredths of a millimetre make an inch, so a Letter width of 21590 gives 612 points.
double points(int length) {
    return length * kPointsPerInch / 2540.0;
}

// Cairo calls this with each piece of output; the closure is the string in render_pdf, which must
// outlive the surface.
cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Cairo takes UTF-8. For example, byte 0x80 is the euro sign U+20AC and takes the three-byte
// branch, giving E2 82 AC.
std::string utf8_of(const std::string& cp1252) {
    std::string out;
    for (unsigned char b : cp1252) {
        const char32_t c = kernel::cp1252_to_unicode(b);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void draw_picture(cairo_t* cr, const Item& it, double x, double y, double sx, double sy) {
    if (it.source_width <= 0 || it.source_height <= 0 || it.width <= 0 || it.height <= 0) return;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, it.source_width);
    // The recorded rows are packed without padding, so cairo's stride must be exactly four bytes
    // per pixel.
    if (stride != it.source_width * 4) return;
    // The surface borrows the item's pixels instead of copying them; the const_cast is tolerable
    // because the surface serves only as a source.
    cairo_surface_t* img = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(it.pixels.data())),
        CAIRO_FORMAT_RGB24, it.source_width, it.source_height, stride);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // One user unit becomes one source pixel. At 300 dpi, 600 printer pixels are 144 points, so a
    // source 100 pixels wide is scaled by 1.44.
    cairo_scale(cr, it.width * sx / it.source_width, it.height * sy / it.source_height);
    cairo_set_source_surface(cr, img, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, it.source_width, it.source_height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
}

void draw_text(cairo_t* cr, const Item& it, double x, double y) {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kTextPoints);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_move_to(cr, x, y + fe.ascent); // the position is the top of the text
    const std::string text = utf8_of(it.text);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

} // namespace

std::string render_pdf(const Device& device, const Job& job) {
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
        append, &bytes, points(device.page_width), points(device.page_length));
    // Cairo reports failure through the status of the returned object, which still has to be
    // destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, job.document.c_str());
    cairo_t* cr = cairo_create(surface);
    // Points per printer pixel, 0.24 at 300 dpi. With a left margin of 635, an item at x = 300
    // lands at 18 + 72 = 90 points.
    const double sx = kPointsPerInch / device.dpi_x, sy = kPointsPerInch / device.dpi_y;
    const double left = points(device.margin_left), top = points(device.margin_top);
    for (const Page& page : job.pages) {
        for (const Item& it : page.items) {
            const double x = left + it.x * sx, y = top + it.y * sy;
            if (it.kind == Item::Picture)
                draw_picture(cr, it, x, y, sx, sy);
            else
                draw_text(cr, it, x, y);
        }
        cairo_show_page(cr);
    }
    // A cairo context keeps its first error, so one check covers the drawing on all pages.
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    // Finishing writes the rest of the document through append, so bytes is complete only after
    // this.
    cairo_surface_finish(surface);
    const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok || !finished) return {};
    return bytes;
}

} // namespace tw::print
