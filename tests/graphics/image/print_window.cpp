/*
 * Gives tests a window whose two pages hold known colours, and reads back what the virtual
 * printers received. Open paints the pages with the values Expected computes, so a pixel can be
 * checked without a stored picture. UsePrinter has to come before the print call, since it queues
 * the dialog's answer; Job and Pixels look at page 0 of a recorded job afterwards.
 */
#include "print_window.h"

#include <cstdlib>

void PrintWindow::SetUp() {
    // No CUPS server: only virtual printers exist.
    setenv("CUPS_SERVER", "/nonexistent/tarnwick-cups.sock", 1);
    twtest_use_headless();
    twtest_dialog_reset();
    twtest_remove_virtual_printers();
}

void PrintWindow::TearDown() {
    closegraph(ALL_WINDOWS);
}

uint32_t PrintWindow::Expected(int page, int x, int y) {
    // Page 0: bands of colour changing every pixel; page 1: one grey.
    if (page == 1) return 0x808080;
    // Pixel (600, 5) gives red 4200 % 256 = 104, green 25 and blue 605 % 256 = 93.
    return (uint32_t(x * 7 % 256) << 16) | (uint32_t(y * 5 % 256) << 8) | uint32_t((x + y) % 256);
}

int PrintWindow::Open(const char* title) {
    const int window = initwindow(640, 480, title);
    setactivepage(1);
    setbkcolor(COLOR(0x80, 0x80, 0x80));
    cleardevice();
    setactivepage(0);
    // Page 0 through getimage's counterpart: one putimage of the whole page.
    std::vector<uint8_t> buf(imagesize(0, 0, 639, 479));
    // Fills in the 24-byte image header that putimage needs; only the pixels after it are
    // replaced.
    getimage(0, 0, 639, 479, buf.data());
    auto* px = reinterpret_cast<uint32_t*>(buf.data() + 24);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            px[y * 640 + x] = Expected(0, x, y);
    putimage(0, 0, buf.data(), COPY_PUT);
    setactivepage(1);
    setvisualpage(0);
    return window;
}

void PrintWindow::UsePrinter(const char* name, int dpi_x, int dpi_y, unsigned flags) {
    ASSERT_TRUE(twtest_add_virtual_printer(name, dpi_x, dpi_y, flags, nullptr));
    twtest_answer_next_print_dialog(name);
}

PrintWindow::Printed PrintWindow::Job(int job) {
    Printed p;
    char doc[128] = "";
    // An unknown job comes back without items, so callers check the size before indexing.
    if (!twtest_printed_job(job, nullptr, 0, doc, sizeof doc, &p.pages)) return p;
    p.document = doc;
    for (int i = 0; i < twtest_printed_item_count(job, 0); ++i) {
        twtest_printed_item it{};
        twtest_printed_item_get(job, 0, i, &it);
        p.items.push_back(it);
    }
    return p;
}

std::vector<uint32_t> PrintWindow::Pixels(int job, int index, const twtest_printed_item& it) {
    std::vector<uint32_t> px(static_cast<size_t>(it.source_width) * it.source_height);
    if (!twtest_printed_pixels(job, 0, index, px.data(), px.size())) px.clear();
    return px;
}
