// Which installed faces the classic face names resolve to, and the code page.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kernel/cp1252.h"
#include "text/face_match.h"
#include "tw/text.h"

namespace {

using tw::text::match_face;
using tw::text::substitute_family;

// One request to match_face and the file it must resolve to. Italic is not a field because the
// table test passes false for every row.
struct FaceCase {
    const char* asked;
    int weight;
    // Steers the choice when the name is unknown: "No Such Face" gives the serif file with
    // FF_ROMAN but the mono file with FIXED_PITCH.
    unsigned pitch_family;
    const char* file; // base name of the face file chosen
};

// The faces the BGI fonts ask for, plus fallbacks for names not installed.
const FaceCase face_cases[] = {
    {"Console", 700, FIXED_PITCH, "LiberationMono-Bold.ttf"},
    {"Times New Roman", 400, VARIABLE_PITCH | FF_ROMAN, "LiberationSerif-Regular.ttf"},
    {"Small Fonts", 400, VARIABLE_PITCH | FF_MODERN, "DejaVuSans.ttf"},
    {"MS Sans Serif", 400, VARIABLE_PITCH, "LiberationSans-Regular.ttf"},
    {"Arial", 400, VARIABLE_PITCH | FF_SWISS, "LiberationSans-Regular.ttf"},
    {"Script", 400, VARIABLE_PITCH | FF_SCRIPT, "Z003-MediumItalic.otf"},
    {"Courier New", 400, VARIABLE_PITCH, "LiberationMono-Regular.ttf"},
    {"Courier New Bold", 700, VARIABLE_PITCH, "LiberationMono-Bold.ttf"},
    {"arial", 400, 0, "LiberationSans-Regular.ttf"},    // names match in any case
    {"DejaVu Sans Mono", 400, 0, "DejaVuSansMono.ttf"}, // installed names pass through
    {"No Such Face", 400, VARIABLE_PITCH | FF_ROMAN, "LiberationSerif-Regular.ttf"},
    {"No Such Face", 400, FIXED_PITCH, "LiberationMono-Regular.ttf"},
    {"No Such Face", 400, VARIABLE_PITCH | FF_SCRIPT, "Z003-MediumItalic.otf"},
    {"", 400, 0, "LiberationSans-Regular.ttf"},
};

// Needs the Liberation, DejaVu and Z003 fonts on the machine that runs it, since the expected
// files are real installed ones.
TEST(FaceMatch, ClassicNamesAndFallbacksResolveToInstalledFaces) {
    for (const FaceCase& c : face_cases) {
        SCOPED_TRACE(std::string("asked '") + c.asked + "'");
        auto face = match_face(c.asked, c.weight, false, c.pitch_family);
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(face.has_value());
        // Only the base name is compared, so the font directory may differ between systems.
        EXPECT_EQ(std::filesystem::path(face->path).filename().string(), c.file);
    }
}

// Pitch and family are 0 here, so the name alone must decide. "Courier New Bold" gives the plain
// family name, without the weight.
TEST(FaceMatch, SubstitutionNamesTheFamily) {
    EXPECT_EQ(substitute_family("Times New Roman", 0), "Liberation Serif");
    EXPECT_EQ(substitute_family("Courier New Bold", 0), "Liberation Mono");
    EXPECT_EQ(substitute_family("Script", 0), "Z003");
}

TEST(FaceMatch, MissingFaceIsReportedOnceWithItsStandIn) {
    ::testing::internal::CaptureStderr();
    match_face("Tw Missing Face", 400, false, VARIABLE_PITCH | FF_SWISS);
    // Another weight and slant of the same name must not add a second report.
    match_face("Tw Missing Face", 700, true, VARIABLE_PITCH | FF_SWISS);
    match_face("Arial", 400, false, VARIABLE_PITCH | FF_SWISS); // stands in as designed
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string line =
        "tarnwick: font \"Tw Missing Face\" is not installed; using \"Liberation Sans\" instead\n";
    // Comparing the whole captured text also proves that Arial's substitution printed nothing.
    EXPECT_EQ(said, line);
}

// Covers both edges of 0x80 to 0x9F, where the code page departs from Latin-1: 0x80 becomes
// 0x20AC, while the unassigned 0x81 keeps its own value.
TEST(Cp1252, HighBytesMapToTheCodePage) {
    const struct {
        unsigned char byte;
        char32_t code;
    } cases[] = {{'A', U'A'},    {0x00, 0},      {0x80, 0x20AC}, {0x81, 0x81}, {0x8A, 0x0160},
                 {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0xA0},   {0xE9, 0xE9}, {0xFF, 0xFF}};
    for (auto c : cases)
        EXPECT_EQ(tw::kernel::cp1252_to_unicode(c.byte), c.code) << int(c.byte);
}

} // namespace
