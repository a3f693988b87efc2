// Files the platform writes whole: a new file beside the old one, synced,
// then renamed over it, so a failure leaves the old file as it was.
#pragma once

#include <string>

namespace tw {

// False with the reason in `why` (the old file untouched).
bool replace_file(const std::string& path, const std::string& bytes, std::string* why);

} // namespace tw
