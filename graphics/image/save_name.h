// The name a save-dialog answer is saved under.
#pragma once

#include <string>

// Gives a name without an extension ".BMP": names of at most 3 characters
// always get it; longer ones keep their name when the fourth character from
// the end is a full stop, and otherwise get it while at most 255 long.
inline std::string BGI__WithBmpExtension(const std::string& name) {
    const size_t n = name.size();
    if (n <= 3) return name + ".BMP";
    if (name[n - 4] == '.') return name;
    if (n <= 255) return name + ".BMP";
    return name;
}
