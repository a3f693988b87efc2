// Comparing a picture with a kept reference in tests/text/reference/.
#pragma once

#include <string>

#include "png_io.h"

// Fails the current test when `got` differs from the reference `name`,
// saving it beside the test's output as <name>.actual.png. With
// TW_UPDATE_REFERENCES=1 rewrites the reference instead.
void compare_with_reference(const std::string& name, const Picture& got);
