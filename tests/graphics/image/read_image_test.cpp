// readimagefile on a window's active page: the rectangle, the viewport, the
// refresh and files that cannot be read.
#include "draw_window.h"
#include "picture_files.h"

namespace {

// Gives each test a fresh 32 x 16 GIF of four coloured quadrants: red and green above, blue and
// white below. If the conversion fails, the fatal assertion in SetUp keeps the test body from
// running.
class ReadImage : public DrawWindow {
  protected:
    void SetUp() override {
        DrawWindow::SetUp();
        ASSERT_TRUE(Convert(Quadrants(32, 16), "", gif_, dir_));
    }
    // Must stay declared before gif_, whose initialiser calls dir_.path: members are initialised
    // in order of declaration.
    TempDir dir_;
    const std::string gif_ = dir_.path("q.gif");
};

// RGB puts red in the lowest byte, so kRed is 0x0000FF, unlike the 0x00RRGGBB values used by the
// printing and saving tests.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255);

TEST_F(ReadImage, GifSqueezedIntoTheRectangleUpright) {
    // Both corners are inclusive, so the picture covers 100 x 50 pixels and each quadrant 50 x 25.
    // The right and bottom limits given to CountPage are exclusive.
    readimagefile(gif_.c_str(), 0, 0, 99, 49);
    EXPECT_EQ(CountPage(0, kRed, 0, 0, 50, 25), 50 * 25);
    EXPECT_EQ(CountPage(0, kGreen, 50, 0, 100, 25), 50 * 25);
    EXPECT_EQ(CountPage(0, kBlue, 0, 25, 50, 50), 50 * 25);
    EXPECT_EQ(CountPage(0, kWhite, 50, 25, 100, 50), 50 * 25);
    EXPECT_EQ(CountPage(0, BLACK, 100, 0, kWidth, kHeight), (kWidth - 100) * kHeight);
    EXPECT_EQ(CountPage(0, BLACK, 0, 50, 100, kHeight), 100 * (kHeight - 50));
}

TEST_F(ReadImage, ReversedCornersKeepTheFirstCornerAsOrigin) {
    // The size is the distance between the corners plus one: 60 - 29 + 1 = 32 and 40 - 25 + 1 =
    // 16. The last pixel is therefore (91, 55).
    readimagefile(gif_.c_str(), 60, 40, 29, 25); // 32 x 16 at (60, 40)
    EXPECT_EQ(PagePixel(0, 60, 40), kRed);
    EXPECT_EQ(PagePixel(0, 91, 55), kWhite);
    EXPECT_EQ(PagePixel(0, 92, 55), BLACK);
    EXPECT_EQ(PagePixel(0, 59, 40), BLACK);
    EXPECT_EQ(PagePixel(0, 60, 56), BLACK);
}

TEST_F(ReadImage, ViewportOriginAndClipping) {
    setviewport(50, 50, 99, 79, 0); // no clipping: 200 x 200 from (50, 50)
    readimagefile(gif_.c_str(), 0, 0, 199, 199);
    EXPECT_EQ(PagePixel(0, 50, 50), kRed);
    EXPECT_EQ(PagePixel(0, 49, 50), BLACK);
    EXPECT_EQ(PagePixel(0, 50, 49), BLACK);
    // Each quadrant is 100 pixels wide here, so red ends at x = 149. Both this point and the next
    // lie beyond the viewport, which shows that nothing was clipped.
    EXPECT_EQ(PagePixel(0, 149, 119), kRed);
    EXPECT_EQ(PagePixel(0, 150, 119), kGreen);

    // clearviewport clears just the current viewport, so it is widened first; leftovers of the
    // unclipped picture would spoil the counts below.
    setviewport(0, 0, kWidth, kHeight, 1);
    clearviewport();
    setviewport(50, 50, 99, 79, 1);
    readimagefile(gif_.c_str(), 0, 0, 199, 199);
    // The viewport's right column and bottom row lie outside it.
    EXPECT_EQ(CountPage(0, kRed, 50, 50, 100, 80), 49 * 29);
    setviewport(0, 0, kWidth, kHeight, 1);
    EXPECT_EQ(CountPage(0, BLACK, 0, 0, kWidth, kHeight), kWidth * kHeight - 49 * 29);
}

TEST_F(ReadImage, DefaultCornersFillThePageWithoutOverflow) {
    readimagefile(gif_.c_str()); // (0, 0) .. (INT_MAX, INT_MAX)
    // The rectangle is so large that its red quadrant alone covers the page.
    EXPECT_EQ(CountPage(0, kRed, 0, 0, kWidth, kHeight), kWidth * kHeight);
}

TEST_F(ReadImage, RefreshesTheWholeWindowEvenWithoutAutomaticRefresh) {
    setrefreshingbgi(false);
    const std::vector<RECT> marked =
        Invalidations([&] { readimagefile(gif_.c_str(), 10, 10, 20, 20); });
    // One mark for the whole window is expected although the picture covers just 11 x 11 pixels.
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], (RECT{0, 0, kWidth, kHeight}));
    EXPECT_EQ(At(Screen(), 10, 10), kRed);
}

TEST_F(ReadImage, FilesThatCannotBeReadDrawNothingAndSayNothing) {
    const int boxes = twtest_message_box_count();
    // A valid signature with three bytes after it, fewer than the seven of a GIF's screen
    // descriptor.
    WriteBytes(dir_.path("broken.gif"), {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3});
    WriteBytes(dir_.path("empty.bmp"), {});
    const std::vector<RECT> marked = Invalidations([&] {
        readimagefile(dir_.path("missing.gif").c_str(), 0, 0, 99, 99);
        readimagefile(dir_.path("broken.gif").c_str(), 0, 0, 99, 99);
        readimagefile(dir_.path("empty.bmp").c_str(), 0, 0, 99, 99);
        readimagefile(dir_.path("").c_str(), 0, 0, 99, 99); // a folder
    });
    EXPECT_TRUE(marked.empty());
    EXPECT_EQ(CountPage(0, BLACK, 0, 0, kWidth, kHeight), kWidth * kHeight);
    EXPECT_EQ(twtest_message_box_count(), boxes);
}

TEST_F(ReadImage, WithoutANameAsksWithTheOpenDialog) {
    twtest_dialog_reset();
    // The answers are used in the order queued: the first call gets the file, the second the
    // cancel.
    twtest_answer_next_file_dialog(gif_.c_str());
    twtest_answer_next_file_dialog(nullptr); // cancel
    readimagefile(nullptr, 0, 0, 31, 15);
    EXPECT_EQ(PagePixel(0, 0, 0), kRed);
    // Empties the page so that the cancelled call can be seen to draw nothing.
    cleardevice();
    readimagefile(nullptr, 0, 0, 31, 15);
    EXPECT_EQ(CountPage(0, BLACK, 0, 0, kWidth, kHeight), kWidth * kHeight);
    ASSERT_EQ(twtest_dialog_count(), 2);
    twtest_dialog d;
    ASSERT_TRUE(twtest_dialog_get(0, &d));
    EXPECT_EQ(d.kind, TWTEST_OPEN_DIALOG);
    EXPECT_EQ(d.flags, unsigned{OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST});
    EXPECT_STREQ(d.filter, "Image files (*.bmp, *.gif, *.jpg, *.ico, *.emf, *.wmf)|"
                           "*.BMP;*.GIF;*.JPG;*.ICO;*.EMF;*.WMF");
    twtest_dialog_reset();
}

} // namespace
