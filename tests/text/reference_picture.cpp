/*
 * Compares a picture with its stored reference for exact equality, size included, or rewrites the
 * reference when the environment asks for it. A mismatch saves the new picture under a relative
 * path, leaving the reference untouched.
 */
#include "reference_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

void compare_with_reference(const std::string& name, const Picture& got) {
    // The source tree from the environment, else from where this file was
    // compiled.
    const char* src = std::getenv("TW_TEST_SOURCE_DIR");
    const std::string dir = src ? std::string(src) + "/tests/text"
                                : std::filesystem::path(__FILE__).parent_path().string();
    const std::string ref = dir + "/reference/" + name;
    if (const char* up = std::getenv("TW_UPDATE_REFERENCES"); up && std::string(up) == "1") {
        ASSERT_TRUE(write_png(ref, got)) << ref;
        return;
    }
    Picture want;
    ASSERT_TRUE(read_png(ref, want)) << "missing reference " << ref;
    if (!(got == want)) {
        // Cuts the four-character ending, so box.png gives box.actual.png.
        const std::string actual = name.substr(0, name.size() - 4) + ".actual.png";
        write_png(actual, got);
        ADD_FAILURE() << "picture differs from " << ref << "; saved as " << actual;
    }
}
