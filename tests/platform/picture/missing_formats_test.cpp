// The readers of builds without libjpeg, giflib or the PNG reader.
#include "picture/image.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using tw::picture::Decoded;
using tw::picture::Image;

// Hands the start of a JPEG file to the three decoders of a build without their libraries and
// checks that each refuses it, whatever the format it is named for. Stderr is captured over all
// the calls, so the text also fixes the order of the messages.
TEST(MissingFormats, RefuseTheFileAndSaySoOncePerFormat) {
    const uint8_t jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F', 0};
    Image img;
    img.width = 3; // left over from before: emptied
    testing::internal::CaptureStderr();
    EXPECT_EQ(tw::picture::decode_jpeg(jpeg, sizeof jpeg, img), Decoded::Malformed);
    // The repeated call must fail again but add no second JPEG line.
    EXPECT_EQ(tw::picture::decode_jpeg(jpeg, sizeof jpeg, img), Decoded::Malformed);
    EXPECT_EQ(tw::picture::decode_gif(jpeg, sizeof jpeg, img), Decoded::Malformed);
    EXPECT_EQ(tw::picture::decode_png(jpeg, sizeof jpeg, img), Decoded::Malformed);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "tarnwick: this build reads no JPEG files (built without JPEG support)\n"
                    "tarnwick: this build reads no GIF files (built without GIF support)\n"
                    "tarnwick: this build reads no PNG files (built without PNG support)\n");
    EXPECT_EQ(img.width, 0);
    EXPECT_FALSE(img.pixels);
}

} // namespace
