// The page's printer: each page of a job becomes a sheet of the print-only
// element of the page (platform/backend/web/page_files.js), then the
// browser's print dialog opens.
#include "print/page_printer.h"

#include <emscripten/threading.h>

#include <cstdint>

extern "C" {
int tw_page_present();
// Lengths in hundredths of a millimetre.
void tw_page_print_begin(int width, int height);
void tw_page_print_picture(int page, int x, int y, int w, int h, int source_w, int source_h,
                           const uint32_t* pixels);
void tw_page_print_text(int page, int x, int y, const char* text, int length);
void tw_page_print_end(int pages);
}

namespace tw::print {

namespace {

constexpr const char* kName = "Browser";

int length(int pixels, int dpi) {
    return static_cast<int>(static_cast<int64_t>(pixels) * 2540 / dpi);
}

} // namespace

std::optional<Device> page_printer() {
    if (!tw_page_present()) return std::nullopt;
    Device d;
    d.name = kName;
    d.page = true;
    return d;
}

bool page_print(const Device& d, const Job& job, std::string* why) {
    // The page's own thread cannot wait for itself.
    if (!tw_page_present() || emscripten_is_main_browser_thread()) {
        *why = "the page cannot print from its own thread";
        return false;
    }
    tw_page_print_begin(d.page_width, d.page_length);
    for (size_t p = 0; p < job.pages.size(); p++) {
        for (const Item& it : job.pages[p].items) {
            const int x = length(it.x, d.dpi_x) + d.margin_left;
            const int y = length(it.y, d.dpi_y) + d.margin_top;
            if (it.kind == Item::Picture) {
                if (it.source_width <= 0 || it.source_height <= 0 ||
                    it.pixels.size() < static_cast<size_t>(it.source_width) * it.source_height)
                    continue;
                tw_page_print_picture(static_cast<int>(p), x, y, length(it.width, d.dpi_x),
                                      length(it.height, d.dpi_y), it.source_width, it.source_height,
                                      it.pixels.data());
            } else {
                tw_page_print_text(static_cast<int>(p), x, y, it.text.data(),
                                   static_cast<int>(it.text.size()));
            }
        }
    }
    tw_page_print_end(static_cast<int>(job.pages.size()));
    return true;
}

} // namespace tw::print
