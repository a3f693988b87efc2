// A headless BGI window for the text tests, with access to its pages.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics.h"
#include "tarnwick_test.h"
#include "window/window_data.h"

class BgiWindow : public ::testing::Test {
  protected:
    static constexpr int width = 320, height = 240;
    int window = -1;
    WindowData* wd = nullptr;

    void SetUp() override { open(false); }
    void TearDown() override {
        if (window >= 0) closegraph(window);
    }
    void open(bool double_buffered) {
        twtest_use_headless();
        window = initwindow(width, height, "text", 0, 0, double_buffered, false);
        ASSERT_GE(window, 0);
        wd = BGI__GetWindowDataPtr();
    }
    // The logical font selected into a page.
    LOGFONTA page_font(int page) const;
    // Pixels of a page, rows top down.
    std::vector<uint32_t> page_pixels(int page) const;
    // Clears a page to black and sets every page's background colour to
    // `bk`, so that the opaque text cell shows.
    void clear_page(int page) const;
    void set_page_background(COLORREF bk) const;
};
