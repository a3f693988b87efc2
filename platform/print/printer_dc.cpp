// Printer contexts: device caps of the destination, a job of pages that
// record text and pictures, sent when the document ends.
#include "print/printer_dc.h"

#include "print/destinations.h"

#include "gdi/dc.h"
#include "tw/dialogs.h"
#include "tw/gdi.h"
#include "tw/kernel.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>

namespace tw::print {

namespace {

// Records what a program draws on a printer context and submits it as one Job at the end.
// printer_dc_create attaches a PrinterSink; StartDocA opens its job, StartPage adds a page, the
// sink's drawing calls append items to that page, and EndDoc passes the job to submit_job. The
// order matters: drawing outside a page returns FALSE, and a second StartDocA before EndDoc, or a
// page call without a job, returns SP_ERROR.
std::atomic<int> next_job{1};

struct PrinterSink : gdi::DeviceSink {
    explicit PrinterSink(const Device& d) : device(d) {}
    Device device;
    std::optional<Job> job;
    bool in_page = false;
    int job_number = 0;

    int caps(int index) const override {
        const Device& d = device;
        // Letter at 300 dpi is 21590 * 300 / 2540 = 2550 pixels wide. Side margins of 635 take 75
        // pixels each, leaving a HORZRES of 2400. Margins wider than the sheet give 0, not a
        // negative size.
        const int phys_w = device_pixels(d.page_width, d.dpi_x);
        const int phys_h = device_pixels(d.page_length, d.dpi_y);
        const int off_x = device_pixels(d.margin_left, d.dpi_x);
        const int off_y = device_pixels(d.margin_top, d.dpi_y);
        const int res_x = std::max(0, phys_w - off_x - device_pixels(d.margin_right, d.dpi_x));
        const int res_y = std::max(0, phys_h - off_y - device_pixels(d.margin_bottom, d.dpi_y));
        switch (index) {
        case DRIVERVERSION:
            return 0x4000;
        case TECHNOLOGY:
            return DT_RASPRINTER;
        case HORZSIZE: // millimetres of the printable area
            return (d.page_width - d.margin_left - d.margin_right) / 100;
        case VERTSIZE:
            return (d.page_length - d.margin_top - d.margin_bottom) / 100;
        case HORZRES:
            return res_x;
        case VERTRES:
            return res_y;
        case BITSPIXEL:
            return 24;
        case PLANES:
            return 1;
        case NUMCOLORS:
        case NUMBRUSHES:
        case NUMPENS:
            return -1;
        case RASTERCAPS:
            return d.bitblt ? RC_BITBLT | RC_BITMAP64 | RC_STRETCHBLT | RC_DI_BITMAP : 0;
        case LOGPIXELSX:
            return d.dpi_x;
        case LOGPIXELSY:
            return d.dpi_y;
        case PHYSICALWIDTH:
            return phys_w;
        case PHYSICALHEIGHT:
            return phys_h;
        case PHYSICALOFFSETX:
            return off_x;
        case PHYSICALOFFSETY:
            return off_y;
        case COLORRES:
            return 24;
        default:
            return 0;
        }
    }

    // The open page is the last one in the job. The pointer is good only until the next StartPage,
    // which may move the pages.
    Page* page() { return job && in_page ? &job->pages.back() : nullptr; }

    BOOL stretch_blt(const gdi::Dc& self, int x, int y, int w, int h, const gdi::Dc& src, int sx,
                     int sy, int sw, int sh, DWORD rop) override {
        Page* p = page();
        if (!p || !device.bitblt || rop != SRCCOPY) return FALSE;
        if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return TRUE; // nothing to place
        const raster::Surface& s = src.surface;
        // Summed in 64 bits so that large offsets cannot wrap past the bounds test. The source
        // must lie wholly inside the surface: left 90 with sw 20 on a width of 100 is refused.
        const int64_t left = int64_t{sx} + src.origin.x, top = int64_t{sy} + src.origin.y;
        if (!s.pixels || left < 0 || top < 0 || left + sw > s.width || top + sh > s.height) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        Item it;
        it.kind = Item::Picture;
        it.x = x + self.origin.x;
        it.y = y + self.origin.y;
        it.width = w;
        it.height = h;
        it.source_width = sw;
        it.source_height = sh;
        // The pixels are copied now because the job is sent only in EndDoc, when the source may
        // have changed. Rows are packed at sw pixels each, whatever the surface's stride.
        it.pixels.resize(static_cast<size_t>(sw) * static_cast<size_t>(sh));
        for (int row = 0; row < sh; ++row) {
            const uint32_t* from = s.pixels + (top + row) * s.stride + left;
            std::copy(from, from + sw, it.pixels.begin() + static_cast<ptrdiff_t>(row) * sw);
        }
        p->items.push_back(std::move(it));
        return TRUE;
    }

    BOOL text_out(const gdi::Dc& self, int x, int y, const char* text, int count) override {
        Page* p = page();
        if (!p) return FALSE;
        Item it;
        it.kind = Item::Text;
        // Adding the context's origin here lets the item stand alone, since later origin changes
        // must not move it.
        it.x = x + self.origin.x;
        it.y = y + self.origin.y;
        it.text.assign(text ? text : "", static_cast<size_t>(count));
        p->items.push_back(std::move(it));
        return TRUE;
    }
};

// Null also for a context that has some other sink, which makes the document and page calls below
// return SP_ERROR on it.
PrinterSink* sink_of(HDC hdc) {
    gdi::Dc* dc = gdi::dc_from(hdc);
    return dc ? dynamic_cast<PrinterSink*>(dc->sink.get()) : nullptr;
}

} // namespace

HDC printer_dc_create(const Device& device) {
    HDC h = gdi::dc_create_for_surface({});
    if (gdi::Dc* dc = gdi::dc_from(h)) dc->sink = std::make_unique<PrinterSink>(device);
    return h;
}

} // namespace tw::print

using namespace tw::print;

namespace tw {

int WINAPI StartDocA(HDC hdc, const DOCINFOA* di) {
    PrinterSink* s = sink_of(hdc);
    if (!s || s->job) return SP_ERROR;
    s->job = Job{};
    s->job->printer = s->device.name;
    s->job->document = di && di->lpszDocName ? di->lpszDocName : "";
    // The counter is shared by all contexts and starts at 1, since StartDoc reports success with a
    // positive number.
    s->job_number = next_job++;
    return s->job_number;
}

int WINAPI StartPage(HDC hdc) {
    PrinterSink* s = sink_of(hdc);
    if (!s || !s->job || s->in_page) return SP_ERROR;
    s->job->pages.emplace_back();
    s->in_page = true;
    return 1;
}

int WINAPI EndPage(HDC hdc) {
    PrinterSink* s = sink_of(hdc);
    // in_page implies a job, as StartPage requires one and EndDoc clears both, so this one test is
    // enough.
    if (!s || !s->in_page) return SP_ERROR;
    s->in_page = false;
    return 1;
}

int WINAPI EndDoc(HDC hdc) {
    PrinterSink* s = sink_of(hdc);
    if (!s || !s->job) return SP_ERROR;
    // The job leaves the context before it is sent, so even after a failed submit a new StartDocA
    // is accepted. A page still open is sent as it stands.
    Job job = std::move(*s->job);
    s->job.reset();
    s->in_page = false;
    // A document without pages succeeds but reaches no printer.
    if (job.pages.empty()) return 1;
    std::string why;
    if (!submit_job(s->device, job, &why)) {
        std::fprintf(stderr, "tarnwick: printing on %s failed: %s\n", s->device.name.c_str(),
                     why.c_str());
        std::fflush(stderr);
        return SP_ERROR;
    }
    return 1;
}

} // namespace tw
