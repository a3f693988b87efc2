/*
 * Checks a drawn picture against a PNG kept in the source tree, exactly, with no tolerance. The
 * environment picks the folder and whether to rewrite the reference or compare with it. A
 * comparison first requires equal sizes, then walks the pixels once, and on a mismatch saves the
 * pictures before it reports the failure.
 */
#include "reference.h"

#include <gtest/gtest.h>

#include <cstdlib>

std::optional<PictureDiff> diff_pictures(const Picture& expected, const Picture& got) {
    PictureDiff d;
    d.marked = expected;
    for (size_t i = 0; i < got.pixels.size(); ++i) {
        uint32_t& m = d.marked.pixels[i];
        if (got.pixels[i] == expected.pixels[i]) {
            // Quarters each channel; the mask drops bits shifted in from the channel above, so
            // 0xFF8040 becomes 0x3F2010.
            m = (m >> 2) & 0x3F3F3F;
            continue;
        }
        if (d.count++ == 0) {
            // Index 7 in a picture 5 wide gives x 2, y 1.
            d.first_x = static_cast<int>(i % static_cast<size_t>(got.width));
            d.first_y = static_cast<int>(i / static_cast<size_t>(got.width));
        }
        m = 0xFF0000;
    }
    if (d.count == 0) return std::nullopt;
    return d;
}

void expect_reference(const std::string& folder, const std::string& name, const Picture& got) {
    const char* source = std::getenv("TW_TEST_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "TW_TEST_SOURCE_DIR names the source tree";
    const std::string ref = std::string(source) + "/" + folder + "/" + name + ".png";
    if (const char* up = std::getenv("TW_UPDATE_REFERENCES"); up && std::string(up) == "1") {
        EXPECT_TRUE(write_png(ref, got)) << ref;
        return;
    }
    Picture want;
    ASSERT_TRUE(read_png(ref, want)) << "missing reference " << ref;
    const std::string actual = name + ".actual.png";
    // Must come before diff_pictures, which uses one index for both pixel arrays.
    if (want.width != got.width || want.height != got.height) {
        write_png(actual, got);
        ADD_FAILURE() << name << ": " << got.width << " x " << got.height << " instead of "
                      << want.width << " x " << want.height << "; picture saved as " << actual;
        return;
    }
    if (auto d = diff_pictures(want, got)) {
        const std::string marked = name + ".diff.png";
        write_png(actual, got);
        write_png(marked, d->marked);
        ADD_FAILURE() << name << ": " << d->count << " pixels differ, first at (" << d->first_x
                      << ", " << d->first_y << "): " << std::hex << got.at(d->first_x, d->first_y)
                      << " instead of " << want.at(d->first_x, d->first_y) << std::dec << "; saved "
                      << actual << " and " << marked << " in the test's working directory";
    }
}
