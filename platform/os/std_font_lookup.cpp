// The font list without a font service: a table of the families the text
// service asks for and their files, looked for in the folders the build
// names (TW_FONT_DIRS, separated by |).
#include "os/font_lookup.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <vector>

namespace tw::os {

namespace {

struct Family {
    const char* name;
    // Regular, bold, italic, bold italic; null where the family has none.
    const char* files[4];
};

constexpr Family families[] = {
    {"Liberation Sans",
     {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
      "LiberationSans-BoldItalic.ttf"}},
    {"Liberation Serif",
     {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
      "LiberationSerif-BoldItalic.ttf"}},
    {"Liberation Mono",
     {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
      "LiberationMono-BoldItalic.ttf"}},
    {"DejaVu Sans",
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
      "DejaVuSans-BoldOblique.ttf"}},
    {"DejaVu Sans Mono",
     {"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
      "DejaVuSansMono-BoldOblique.ttf"}},
    {"Z003", {"Z003-MediumItalic.otf", nullptr, nullptr, nullptr}},
};

std::atomic<bool> started{false};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool exists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// The first folder that holds `file`, as a full path; empty when none does.
std::string find(const char* file) {
    static const std::vector<std::string> dirs = [] {
        std::vector<std::string> out;
        std::stringstream list(TW_FONT_DIRS);
        for (std::string dir; std::getline(list, dir, '|');)
            if (!dir.empty()) out.push_back(dir);
        return out;
    }();
    started.store(true);
    if (!file) return {};
    for (const std::string& dir : dirs)
        if (std::string path = dir + "/" + file; exists(path)) return path;
    return {};
}

const Family* family_of(const std::string& name) {
    const std::string key = lower(name);
    for (const Family& f : families)
        if (lower(f.name) == key) return &f;
    return nullptr;
}

} // namespace

bool font_list_started() {
    return started.load();
}

bool font_family_installed(const std::string& family) {
    const Family* f = family_of(family);
    return f && !find(f->files[0]).empty();
}

std::optional<FontFile> font_match(const std::string& family, int weight, bool italic) {
    const int want = (weight >= 600 ? 1 : 0) + (italic ? 2 : 0);
    std::vector<const Family*> order;
    if (const Family* f = family_of(family)) order.push_back(f);
    for (const Family& f : families)
        order.push_back(&f);
    for (const Family* f : order) {
        // The style asked for, else the nearest the family has.
        for (int style : {want, want & 2, want & 1, 0}) {
            std::string path = find(f->files[style]);
            if (!path.empty()) return FontFile{path, 0, f->name};
        }
    }
    find(nullptr);
    return std::nullopt;
}

} // namespace tw::os
