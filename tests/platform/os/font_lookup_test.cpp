/*
 * Asks the system's font lookup for files by family, weight and slant, and checks the path, face
 * index and family name that come back. It reads the fonts really installed, so the Liberation and
 * DejaVu files must be present. Letter case in a family name makes no difference.
 */
#include "os/font_lookup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// With no slash, rfind gives npos, and npos + 1 wraps to 0, so the whole string is returned.
std::string file_name(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The fonts of scripts/packages/text.txt, which both the fontconfig form and
// the table of known files find.
TEST(FontLookup, MatchesTheStyleAskedFor) {
    struct Case {
        const char* family;
        int weight;
        bool italic;
        const char* file;
    } cases[] = {
        {"Liberation Sans", 400, false, "LiberationSans-Regular.ttf"},
        {"liberation sans", 700, false, "LiberationSans-Bold.ttf"},
        {"Liberation Serif", 400, true, "LiberationSerif-Italic.ttf"},
        {"Liberation Mono", 700, true, "LiberationMono-BoldItalic.ttf"},
        {"DejaVu Sans", 400, false, "DejaVuSans.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::optional<tw::os::FontFile> f = tw::os::font_match(c.family, c.weight, c.italic);
        ASSERT_TRUE(f);
        EXPECT_EQ(file_name(f->path), c.file);
        EXPECT_EQ(f->index, 0);
        // The answer carries the family's own spelling, not the caller's.
        EXPECT_EQ(f->family,
                  c.family == std::string("liberation sans") ? "Liberation Sans" : c.family);
    }
    EXPECT_TRUE(tw::os::font_list_started());
}

TEST(FontLookup, AnUninstalledFamilyIsNotInstalledYetGetsSomeFile) {
    EXPECT_TRUE(tw::os::font_family_installed("Liberation Mono"));
    EXPECT_TRUE(tw::os::font_family_installed("LIBERATION MONO"));
    EXPECT_FALSE(tw::os::font_family_installed("No Such Face 7"));
    EXPECT_FALSE(tw::os::font_family_installed(""));
    std::optional<tw::os::FontFile> f = tw::os::font_match("No Such Face 7", 400, false);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->path.empty());
    // A substitute must report its own family, so callers can tell they did not get the one they
    // asked for.
    EXPECT_NE(f->family, "No Such Face 7");
}

} // namespace
