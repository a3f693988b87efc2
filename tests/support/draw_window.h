// A fresh 160 x 120 window on the headless screen for each test, and ways to
// look at its pages, its screen and its invalidation log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "graphics.h"
#include "picture.h"
#include "tarnwick_test.h"
#include "window/window_data.h"

class DrawWindow : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    void TearDown() override;
    // Opens the window (SetUp opens one without double buffering).
    void Open(bool double_buffered);

    WindowData* wd() const { return BGI__GetWindowDataPtr(); }

    // The platform colour of page `page` at page (device) pixel (x, y), read
    // with GetPixel through the page's own origin (clipping applies).
    COLORREF PagePixel(int page, int x, int y) const;
    // Number of pixels of colour c in columns x0..x1-1, rows y0..y1-1 of a page.
    int CountPage(int page, COLORREF c, int x0, int y0, int x1, int y1) const;

    // The whole visual page as the window shows it, 0x00BBGGRR per pixel:
    // marks the whole window, waits for the paint and takes a picture.
    Picture Screen();
    static COLORREF At(const Picture& p, int x, int y);

    // The rectangles marked for repainting while `op` ran, in window
    // coordinates.
    std::vector<RECT> Invalidations(const std::function<void()>& op);

    int window_ = -1;
};

// For tests that open their windows themselves.
class NoWindow : public DrawWindow {
  protected:
    void SetUp() override { twtest_use_headless(); }
};

// Compares rectangles in failure messages.
bool operator==(const RECT& a, const RECT& b);
std::ostream& operator<<(std::ostream& os, const RECT& r);
