// Picture formats a build reads none of.
#pragma once

#include "picture/image.h"

namespace tw::picture {

// Says once on stderr that files of `format` cannot be read in this build,
// empties `out` and answers Malformed.
Decoded missing_format(const char* format, Image& out);

} // namespace tw::picture
