// The font list without a font service: a table of the families the text
// service asks for and their files, looked for in folders a form of the
// font_lookup service names (std_font_lookup.cpp, win32_font_lookup.cpp).
#pragma once

#include "os/font_lookup.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tw::os::font_table {

struct Family {
    const char* name;
    // Regular, bold, italic, bold italic; null where the family has none.
    // Each family's own files, then those of the system's family of the
    // same measures (Windows' Arial for Liberation Sans), if any.
    const char* files[2][4];
};

inline constexpr Family families[] = {
    {"Liberation Sans",
     {{"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-Italic.ttf",
       "LiberationSans-BoldItalic.ttf"},
      {"arial.ttf", "arialbd.ttf", "ariali.ttf", "arialbi.ttf"}}},
    {"Liberation Serif",
     {{"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
       "LiberationSerif-BoldItalic.ttf"},
      {"times.ttf", "timesbd.ttf", "timesi.ttf", "timesbi.ttf"}}},
    {"Liberation Mono",
     {{"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationMono-Italic.ttf",
       "LiberationMono-BoldItalic.ttf"},
      {"cour.ttf", "courbd.ttf", "couri.ttf", "courbi.ttf"}}},
    {"DejaVu Sans",
     {{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
       "DejaVuSans-BoldOblique.ttf"},
      {}}},
    {"DejaVu Sans Mono",
     {{"DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Oblique.ttf",
       "DejaVuSansMono-BoldOblique.ttf"},
      {}}},
    {"Z003", {{"Z003-MediumItalic.otf", nullptr, nullptr, nullptr}, {}}},
};

inline std::atomic<bool> started{false};

inline std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

inline bool exists(const std::string& path) {
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        std::fclose(f);
        return true;
    }
    return false;
}

// The first folder of `dirs` that holds `file`, as a full path; empty when
// none does.
inline std::string find(const std::vector<std::string>& dirs, const char* file) {
    started.store(true);
    if (!file) return {};
    for (const std::string& dir : dirs)
        if (std::string path = dir + "/" + file; exists(path)) return path;
    return {};
}

// A family's file in the style asked for (0 regular, 1 bold, 2 italic,
// 3 bold italic), else the nearest it has; empty when it has none here.
inline std::string find_style(const std::vector<std::string>& dirs, const Family& f, int want) {
    for (int style : {want, want & 2, want & 1, 0})
        for (const auto& set : f.files)
            if (std::string path = find(dirs, set[style]); !path.empty()) return path;
    return {};
}

inline const Family* family_of(const std::string& name) {
    const std::string key = lower(name);
    for (const Family& f : families)
        if (lower(f.name) == key) return &f;
    return nullptr;
}

inline bool installed(const std::vector<std::string>& dirs, const std::string& family) {
    const Family* f = family_of(family);
    return f && !find_style(dirs, *f, 0).empty();
}

inline std::optional<FontFile> match(const std::vector<std::string>& dirs,
                                     const std::string& family, int weight, bool italic) {
    const int want = (weight >= 600 ? 1 : 0) + (italic ? 2 : 0);
    std::vector<const Family*> order;
    if (const Family* f = family_of(family)) order.push_back(f);
    for (const Family& f : families)
        order.push_back(&f);
    for (const Family* f : order)
        if (std::string path = find_style(dirs, *f, want); !path.empty())
            return FontFile{path, 0, f->name};
    find(dirs, nullptr);
    return std::nullopt;
}

} // namespace tw::os::font_table
