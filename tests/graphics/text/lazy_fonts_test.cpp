// Opening a window starts no font machinery: fontconfig starts with the
// first text that needs a face.
#include <gtest/gtest.h>

#include <cstdlib>

#include "text/face_match.h"
#include "graphics.h"
#include "tarnwick_test.h"

namespace {

void open_then_write() {
    twtest_use_headless();
    const int window = initwindow(320, 200);
    cleardevice();
    circle(100, 100, 50);
    const bool early = tw::text::fontconfig_started();
    outtextxy(10, 10, const_cast<char*>("text"));
    const bool late = tw::text::fontconfig_started();
    closegraph(window);
    std::exit(!early && late ? 0 : 1);
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
TEST(LazyFonts, FontconfigStartsWithTheFirstText) {
    // a fresh process, so that no other test has looked up a face before
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(open_then_write(), testing::ExitedWithCode(0), "");
}
#endif

} // namespace
