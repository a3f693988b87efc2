// Windows with known pictures on their pages, and virtual printers, for the
// printing and saving tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics.h"
#include "tarnwick_test.h"
#include "window/window_data.h"

class PrintWindow : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a window of 640 x 480 with `title` whose visual page 0 and
    // active page 1 hold different pictures; returns its number.
    int Open(const char* title);
    // The colour printed or saved for page `page`'s pixel (x, y): 0x00RRGGBB.
    static uint32_t Expected(int page, int x, int y);
    static HWND Hwnd(int window) { return BGI__WindowTable[window]; }

    // Adds a virtual printer and answers the next print dialog with it.
    void UsePrinter(const char* name, int dpi_x, int dpi_y, unsigned flags = 0);

    struct Printed {
        std::vector<twtest_printed_item> items;
        std::string document;
        int pages = 0;
    };
    // Job `job` of the virtual printers.
    static Printed Job(int job);
    // Pixels of a picture item.
    static std::vector<uint32_t> Pixels(int job, int index, const twtest_printed_item& it);
};
