// Print destinations, and the pages of a job as a printer context records
// them before they become a PDF.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw::print {

// A destination with the geometry of its default page. Lengths are
// hundredths of a millimetre, as CUPS gives them.
struct Device {
    std::string name;
    bool is_virtual = false;
    int dpi_x = 300, dpi_y = 300;
    int page_width = 21590, page_length = 27940; // Letter
    int margin_left = 0, margin_top = 0, margin_right = 0, margin_bottom = 0;
    bool bitblt = true;   // RASTERCAPS has RC_BITBLT
    std::string pdf_path; // virtual printers: where each job's PDF goes
    bool page = false;    // the browser's print of the web page
};

// Printer pixels of a length in hundredths of a millimetre.
inline int device_pixels(int length, int dpi) {
    return static_cast<int>(static_cast<int64_t>(length) * dpi / 2540);
}

// One drawing on a page; positions are printer pixels from the corner of
// the printable area.
struct Item {
    enum Kind { Text = 1, Picture = 2 } kind = Text;
    int x = 0, y = 0;
    int width = 0, height = 0;               // picture: size on the page
    int source_width = 0, source_height = 0; // picture: its own pixels
    std::vector<uint32_t> pixels;            // 0x00RRGGBB, rows top down
    std::string text;                        // Windows-1252
};

struct Page {
    std::vector<Item> items;
};

struct Job {
    std::string printer;
    std::string document;
    std::vector<Page> pages;
};

} // namespace tw::print
