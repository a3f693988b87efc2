// The system's list of installed fonts: which families exist and which
// file serves a family at a weight and slant.
#pragma once

#include <optional>
#include <string>

namespace tw::os {

struct FontFile {
    std::string path;
    int index = 0;      // face within the file
    std::string family; // the family the file holds
};

// True once the font list has been started (the first look-up starts it).
bool font_list_started();

// True when a family spelt `family` (any case) is installed.
bool font_family_installed(const std::string& family);

// The installed file closest to `family` at `weight` (1-1000, 400 regular,
// 700 bold), upright or italic; none only when no font is installed at all.
std::optional<FontFile> font_match(const std::string& family, int weight, bool italic);

} // namespace tw::os
