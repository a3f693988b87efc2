// printimage: geometry at printer resolutions, titles, pages, the
// remembered printer, cancel, and no printer at all.
#include "print_window.h"

#include <climits>
#include <cmath>

namespace {

using PrintImage = PrintWindow;

TEST_F(PrintImage, GeometryFollowsTheResolutionAndTheTitle) {
    struct Case {
        const char* window_title;
        const char* title; // argument; null: the window's
        int dpi_x, dpi_y;
        bool has_text;
        int text_y, picture_y, picture_h;
    };
    // 640 x 480 at 7 inches: xscale 6.5625 at 600 dpi across.
    const Case cases[] = {
        {"Shot", nullptr, 600, 600, true, 450, 600, 3150},
        {"Shot", nullptr, 600, 300, true, 225, 300, 1575},
        {"Shot", "", 600, 600, false, 0, 450, 3150},
        {"", nullptr, 600, 600, false, 0, 450, 3150},
    };
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window_title) + " " + std::to_string(c.dpi_y));
        Open(c.window_title);
        UsePrinter("geometry", c.dpi_x, c.dpi_y);
        printimage(c.title, 7.0, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, NULL);
        ASSERT_EQ(twtest_printed_job_count(), job + 1);
        const Printed p = Job(job++);
        EXPECT_EQ(p.document, "Tarnwick");
        EXPECT_EQ(p.pages, 1);
        ASSERT_EQ(p.items.size(), c.has_text ? 2u : 1u);
        if (c.has_text) {
            EXPECT_EQ(p.items[0].kind, TWTEST_PRINTED_TEXT);
            EXPECT_STREQ(p.items[0].text, "Shot");
            EXPECT_EQ(p.items[0].x, 450);
            EXPECT_EQ(p.items[0].y, c.text_y);
        }
        const twtest_printed_item& pic = p.items.back();
        EXPECT_EQ(pic.kind, TWTEST_PRINTED_PICTURE);
        EXPECT_EQ(pic.x, 450);
        EXPECT_EQ(pic.y, c.picture_y);
        EXPECT_EQ(pic.width, 4200);
        EXPECT_EQ(pic.height, c.picture_h);
        EXPECT_EQ(pic.source_width, 640);
        EXPECT_EQ(pic.source_height, 480);
        closegraph(ALL_WINDOWS);
    }
}

// The chosen page is printed pixel for pixel; a single pixel fills the
// whole width asked for.
TEST_F(PrintImage, PrintsTheChosenPagesPixels) {
    Open("Pages");
    for (bool active : {false, true}) {
        UsePrinter("pages", 300, 300);
        printimage("", 2.0, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, active, NULL);
    }
    ASSERT_EQ(twtest_printed_job_count(), 2);
    for (int job = 0; job < 2; ++job) {
        const Printed p = Job(job);
        ASSERT_EQ(p.items.size(), 1u);
        const std::vector<uint32_t> px = Pixels(job, 0, p.items[0]);
        ASSERT_EQ(px.size(), 640u * 480u);
        const int page = job == 0 ? 0 : 1;
        for (int y : {0, 77, 479})
            for (int x : {0, 301, 639})
                EXPECT_EQ(px[y * 640 + x], Expected(page, x, y)) << job << " " << x << "," << y;
    }

    UsePrinter("pages", 300, 300);
    printimage("One", 2.0, 0.75, 0.75, 10, 10, 10, 10, false, NULL);
    const Printed one = Job(2);
    ASSERT_EQ(one.items.size(), 2u);
    const twtest_printed_item& pic = one.items[1];
    EXPECT_EQ(pic.width, 600);
    EXPECT_EQ(pic.height, 600);
    EXPECT_EQ(Pixels(2, 1, pic), std::vector<uint32_t>{Expected(0, 10, 10)});
}

// The printer choice lives for the whole process: like every test here, this
// one runs in a process of its own (ctest).
TEST_F(PrintImage, TheDialogOpensOnTheLastChoiceAndCancelPrintsNothing) {
    const int window = Open("Choice");
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    const long contexts = twtest_live_objects(TWTEST_DCS);
    ASSERT_TRUE(twtest_add_virtual_printer("first", 300, 300, 0, nullptr));
    UsePrinter("second", 300, 300);
    printimage(NULL, 2.0, 0.75, 0.75, 0, 0, 99, 99, false, NULL);
    twtest_answer_next_print_dialog(nullptr);
    printimage(NULL, 2.0, 0.75, 0.75, 0, 0, 99, 99, false, NULL);
    twtest_answer_next_print_dialog("first");
    printimage(NULL, 2.0, 0.75, 0.75, 0, 0, 99, 99, false, NULL);

    ASSERT_EQ(twtest_dialog_count(), 3);
    const char* opened_on[] = {"first", "second", "second"}; // the default, then the last choice
    for (int i = 0; i < 3; ++i) {
        twtest_dialog d{};
        twtest_dialog_get(i, &d);
        EXPECT_EQ(d.kind, TWTEST_PRINT_DIALOG);
        EXPECT_TRUE(d.flags & PD_RETURNDC);
        EXPECT_FALSE(d.flags & PD_RETURNDEFAULT);
        EXPECT_STREQ(d.printer, opened_on[i]) << i;
    }
    ASSERT_EQ(twtest_printed_job_count(), 2); // the cancelled one printed nothing
    char printer[32];
    twtest_printed_job(0, printer, sizeof printer, nullptr, 0, nullptr);
    EXPECT_STREQ(printer, "second");
    twtest_printed_job(1, printer, sizeof printer, nullptr, 0, nullptr);
    EXPECT_STREQ(printer, "first");
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    EXPECT_EQ(twtest_live_objects(TWTEST_DCS), contexts); // no printer context is left behind
}

TEST_F(PrintImage, PrinterWithoutBitmapsGetsTheTitleOnly) {
    Open("Title only");
    UsePrinter("text", 300, 300, TWTEST_PRINTER_NO_BITBLT);
    printimage(NULL, 2.0, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, NULL);
    const Printed p = Job(0);
    ASSERT_EQ(p.items.size(), 1u);
    EXPECT_EQ(p.items[0].kind, TWTEST_PRINTED_TEXT);
}

// Absurd widths, margins and corners print something or nothing, without
// crashing or hanging.
TEST_F(PrintImage, AbsurdArgumentsAreHarmless) {
    Open("Absurd");
    const double nan = std::nan("");
    const struct {
        double width, left, top;
        int l, t, r, b;
    } cases[] = {
        {nan, 0.75, 0.75, 0, 0, 9, 9},
        {1e300, 0.75, 0.75, 0, 0, 9, 9},
        {-7.0, 0.75, 0.75, 0, 0, 9, 9},
        {0.0, 0.75, 0.75, 0, 0, 9, 9},
        {2.0, 1e300, -1e300, 0, 0, 9, 9},
        {2.0, nan, nan, INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {2.0, 0.75, 0.75, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        UsePrinter("absurd", 600, 600);
        printimage("t", c.width, c.left, c.top, c.l, c.t, c.r, c.b, false, NULL);
    }
    EXPECT_LE(twtest_printed_job_count(), 7);
    // The whole page, clamped, for the last two.
    const Printed p = Job(twtest_printed_job_count() - 1);
    ASSERT_FALSE(p.items.empty());
    EXPECT_EQ(p.items.back().source_width, 640);
    EXPECT_EQ(p.items.back().source_height, 480);
}

// No CUPS server and no printer: the call returns quietly, with one line on
// stderr, before any dialog and even with no window.
TEST_F(PrintImage, NoPrinterReturnsQuietly) {
    testing::internal::CaptureStderr();
    printimage("x", 2.0, 0.75, 0.75, 0, 0, 9, 9, false, NULL);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot print"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(twtest_dialog_count(), 0);
    EXPECT_EQ(twtest_message_box_count(), 0);
}

} // namespace
