// readimagefile on a window's active page: the rectangle, the viewport, the
// refresh and files that cannot be read.
#include "draw_window.h"
#include "picture_files.h"

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test starts with a fresh folder holding one 32 x 16 GIF, whose quadrants are red, green,
// blue and white, read left to right from the top.
class ReadImage : public DrawWindow {
  protected:
    // A failed ASSERT here makes GoogleTest skip the test body, so no test runs without its
    // picture.
    void SetUp() override {
        DrawWindow::SetUp();
        ASSERT_TRUE(Convert(Quadrants(32, 16), "", gif_, dir_));
    }
    TempDir dir_;
    // Has to stay below dir_: members are initialised in order of declaration, and this
    // initialiser calls dir_.path().
    const std::string gif_ = dir_.path("q.gif");
};

constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0), kBlue = RGB(0, 0, 255),
                   kWhite = RGB(255, 255, 255);

// Both corners belong to the rectangle, so 0..99 by 0..49 is 100 x 50 pixels, while the right and
// bottom bounds given to CountPage are exclusive. Exact counts of 50 * 25 per quadrant leave no
// room for blended pixels along the borders.
TEST_F(ReadImage, GifSqueezedIntoTheRectangleUpright) {
    readimagefile(gif_.c_str(), 0, 0, 99, 49);
    EXPECT_EQ(CountPage(0, kRed, 0, 0, 50, 25), 50 * 25);
    EXPECT_EQ(CountPage(0, kGreen, 50, 0, 100, 25), 50 * 25);
    EXPECT_EQ(CountPage(0, kBlue, 0, 25, 50, 50), 50 * 25);
    EXPECT_EQ(CountPage(0, kWhite, 50, 25, 100, 50), 50 * 25);
    EXPECT_EQ(CountPage(0, BLACK, 100, 0, kWidth, kHeight), (kWidth - 100) * kHeight);
    EXPECT_EQ(CountPage(0, BLACK, 0, 50, 100, kHeight), 100 * (kHeight - 50));
}

// The size comes from the distance between the corners, |29 - 60| + 1 = 32 by |25 - 40| + 1 = 16,
// so the picture keeps its own size. It covers x 60..91 and y 40..55; the probes sit on its first
// and last pixels and just outside them.
TEST_F(ReadImage, ReversedCornersKeepTheFirstCornerAsOrigin) {
    readimagefile(gif_.c_str(), 60, 40, 29, 25); // 32 x 16 at (60, 40)
    EXPECT_EQ(PagePixel(0, 60, 40), kRed);
    EXPECT_EQ(PagePixel(0, 91, 55), kWhite);
    EXPECT_EQ(PagePixel(0, 92, 55), BLACK);
    EXPECT_EQ(PagePixel(0, 59, 40), BLACK);
    EXPECT_EQ(PagePixel(0, 60, 56), BLACK);
}

// The 200 x 200 picture starts at the viewport's origin, so red meets green at x = 50 + 100 = 150.
// Both sides of that border lie beyond the viewport's right edge at 99 and are drawn only because
// clipping is off.
TEST_F(ReadImage, ViewportOriginAndClipping) {
    setviewport(50, 50, 99, 79, 0); // no clipping: 200 x 200 from (50, 50)
    readimagefile(gif_.c_str(), 0, 0, 199, 199);
    EXPECT_EQ(PagePixel(0, 50, 50), kRed);
    EXPECT_EQ(PagePixel(0, 49, 50), BLACK);
    EXPECT_EQ(PagePixel(0, 50, 49), BLACK);
    EXPECT_EQ(PagePixel(0, 149, 119), kRed);
    EXPECT_EQ(PagePixel(0, 150, 119), kGreen);

    // clearviewport clears just the current viewport, so the full page has to be selected first or
    // most of the unclipped picture would stay.
    setviewport(0, 0, kWidth, kHeight, 1);
    clearviewport();
    setviewport(50, 50, 99, 79, 1);
    readimagefile(gif_.c_str(), 0, 0, 199, 199);
    // The viewport's right column and bottom row lie outside it.
    EXPECT_EQ(CountPage(0, kRed, 50, 50, 100, 80), 49 * 29);
    setviewport(0, 0, kWidth, kHeight, 1);
    // With clipping on, everything outside x 50..98 and y 50..78 must still be black.
    EXPECT_EQ(CountPage(0, BLACK, 0, 0, kWidth, kHeight), kWidth * kHeight - 49 * 29);
}

// INT_MAX - 0 + 1 does not fit an int, so the size cannot be worked out in plain int arithmetic.
// At that scale the red quadrant alone is far larger than the page, hence a page of nothing but
// red.
TEST_F(ReadImage, DefaultCornersFillThePageWithoutOverflow) {
    readimagefile(gif_.c_str()); // (0, 0) .. (INT_MAX, INT_MAX)
    EXPECT_EQ(CountPage(0, kRed, 0, 0, kWidth, kHeight), kWidth * kHeight);
}

TEST_F(ReadImage, RefreshesTheWholeWindowEvenWithoutAutomaticRefresh) {
    setrefreshingbgi(false);
    // The picture covers only 10..20 in each direction, yet a single rectangle of the whole window
    // is expected.
    const std::vector<RECT> marked =
        Invalidations([&] { readimagefile(gif_.c_str(), 10, 10, 20, 20); });
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(marked[0], (RECT{0, 0, kWidth, kHeight}));
    EXPECT_EQ(At(Screen(), 10, 10), kRed);
}

// Each failure draws nothing, shows no box, says in one line on stderr
// which file and why, and leaves its code for graphresult. None reads more
// than the file's first bytes when those already refuse it.
TEST_F(ReadImage, FilesThatCannotBeReadDrawNothingAndSayWhy) {
    // Compared with the count at the end, so boxes shown by earlier tests do not matter.
    const int boxes = twtest_message_box_count();
    // The signature is that of a GIF but the data stops within the header, so the file passes as a
    // GIF and must fail as damaged, not as an unknown format.
    WriteBytes(dir_.path("broken.gif"), {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3});
    WriteBytes(dir_.path("empty.bmp"), {});
    WriteBytes(dir_.path("text.bmp"), {'h', 'e', 'l', 'l', 'o'});
#ifdef __EMSCRIPTEN__
    // The browser's file systems have no FIFOs, nor files of 4 GB and more.
    const bool special_files = false;
#else
    const bool special_files = true;
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did not
    // check the file type first would hang the test.
    ASSERT_EQ(mkfifo(dir_.path("fifo.gif").c_str(), 0600), 0);
    // 3.9 GB of nothing, on disk as a few blocks: refused by its size.
    std::vector<uint8_t> gif = ReadBytes(gif_);
    // Starts with a complete GIF, so its first bytes give no reason to refuse it.
    WriteBytes(dir_.path("sparse.gif"), gif);
    ASSERT_EQ(truncate(dir_.path("sparse.gif").c_str(), 3900000000LL), 0);
#endif
    const struct {
        std::string name;
        int code;
        const char* reason;
        bool special = false;
    } cases[] = {
        {dir_.path("missing.gif"), grIOerror, "no such file"},
        {dir_.path("fifo.gif"), grIOerror, "not a regular file", true},
        {dir_.path(""), grIOerror, "folder"},
        {dir_.path("empty.bmp"), grError, "empty"},
        {dir_.path("text.bmp"), grError, "not a BMP, GIF, JPEG"},
        {dir_.path("broken.gif"), grError, "damaged"},
        {dir_.path("sparse.gif"), grNoLoadMem, "larger than any picture", true},
    };
    for (const auto& c : cases) {
        // The rows marked special need files that were not created on this platform.
        if (c.special && !special_files) continue;
        SCOPED_TRACE(c.name);
        // Called for its side effect: reading the code resets it, so a code left by the previous
        // case cannot pass for this one.
        graphresult();
        testing::internal::CaptureStderr();
        const std::vector<RECT> marked =
            Invalidations([&] { readimagefile(c.name.c_str(), 0, 0, 99, 99); });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(marked.empty());
        EXPECT_EQ(graphresult(), c.code);
        // A position of 0 means that the output starts with this text, not merely that it contains
        // it.
        EXPECT_EQ(said.find("tarnwick: cannot read " + c.name + ": "), 0u) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    // One check after the loop covers all cases, since nothing clears the page between them.
    EXPECT_EQ(CountPage(0, BLACK, 0, 0, kWidth, kHeight), kWidth * kHeight);
    EXPECT_EQ(twtest_message_box_count(), boxes);
}

TEST_F(ReadImage, WithoutANameAsksWithTheOpenDialog) {
    twtest_dialog_reset();
    // Answers are used up in the order they are queued: the first call gets the GIF, the second a
    // cancel.
    twtest_answer_next_file_dialog(gif_.c_str());
    twtest_answer_next_file_dialog(nullptr); // cancel
    readimagefile(nullptr, 0, 0, 31, 15);
    EXPECT_EQ(PagePixel(0, 0, 0), kRed);
    // Without this the first picture would still be there and hide whether the cancelled call drew
    // anything.
    cleardevice();
    readimagefile(nullptr, 0, 0, 31, 15);
    EXPECT_EQ(CountPage(0, BLACK, 0, 0, kWidth, kHeight), kWidth * kHeight);
    // The cancelled dialog counts too.
    ASSERT_EQ(twtest_dialog_count(), 2);
    twtest_dialog d;
    ASSERT_TRUE(twtest_dialog_get(0, &d));
    EXPECT_EQ(d.kind, TWTEST_OPEN_DIALOG);
    EXPECT_EQ(d.flags, unsigned{OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST});
    EXPECT_STREQ(d.filter, "Image files (*.bmp, *.gif, *.jpg, *.png, *.ico, *.emf, *.wmf)|"
                           "*.BMP;*.GIF;*.JPG;*.JPEG;*.PNG;*.ICO;*.EMF;*.WMF");
    twtest_dialog_reset();
}

} // namespace
