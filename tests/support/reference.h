// Comparing a picture with a kept reference PNG of the source tree.
#pragma once

#include "picture.h"

#include <optional>
#include <string>

// Where two pictures of the same size differ.
struct PictureDiff {
    size_t count = 0;             // pixels that differ
    int first_x = 0, first_y = 0; // the first of them, in row order
    Picture marked;               // the expected picture dimmed, differences in red
};
// Empty when the pictures are equal; sizes must match.
std::optional<PictureDiff> diff_pictures(const Picture& expected, const Picture& got);

// Fails the current test when `got` differs from the reference
// <source tree>/<folder>/<name>.png: the message gives the number of
// differing pixels and the first of them, and the test's working directory
// receives <name>.actual.png and <name>.diff.png. With TW_UPDATE_REFERENCES=1
// rewrites the reference instead.
void expect_reference(const std::string& folder, const std::string& name, const Picture& got);
