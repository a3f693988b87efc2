#include "text/face_match.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "os/font_lookup.h"
#include "tw/text.h"

namespace tw::text {

namespace {

struct Substitute {
    const char* asked; // lower case
    const char* family;
};

// Faces of the classic system and the installed faces with matching metrics.
constexpr Substitute substitutes[] = {
    {"console", "Liberation Mono"},
    {"system", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},
    {"terminal", "Liberation Mono"},
    {"courier new", "Liberation Mono"},
    {"courier new bold", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"lucida console", "Liberation Mono"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"ms sans serif", "Liberation Sans"},
    {"ms shell dlg", "Liberation Sans"},
    {"small fonts", "DejaVu Sans"},
    {"script", "Z003"},
};

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

const char* generic_family(unsigned pitch_family) {
    switch (pitch_family & 0xF0) {
    case FF_ROMAN:
        return "Liberation Serif";
    case FF_MODERN:
        return "Liberation Mono";
    case FF_SCRIPT:
        return "Z003";
    case FF_SWISS:
    case FF_DECORATIVE:
        return "Liberation Sans";
    default:
        break;
    }
    return (pitch_family & 3) == FIXED_PITCH ? "Liberation Mono" : "Liberation Sans";
}

int clamp_weight(int weight) {
    if (weight <= 0) weight = FW_NORMAL;
    return std::min(weight, 1000);
}

// The family for `name`; `missing` tells that a face was asked for by a
// name that is neither in the table nor installed.
std::string substitute(const std::string& name, unsigned pitch_family, bool& missing) {
    missing = false;
    const std::string key = lower(name);
    for (const Substitute& s : substitutes)
        if (key == s.asked) return s.family;
    if (!name.empty()) {
        static std::mutex& m = *new std::mutex;
        static auto& known = *new std::map<std::string, bool>; // name -> installed
        std::lock_guard lock(m);
        auto it = known.find(key);
        if (it == known.end()) it = known.emplace(key, os::font_family_installed(name)).first;
        if (it->second) return name;
        missing = true;
    }
    return generic_family(pitch_family);
}

// Says once per face name on stderr that the face is missing and what
// stands in for it (`used` empty: nothing at all). `family` is the
// installed family that was to stand in for `name`, unless `name` itself
// is `missing`.
void report_missing(const std::string& name, const std::string& family, bool missing,
                    const std::string& used) {
    static std::mutex& m = *new std::mutex;
    static auto& said = *new std::set<std::string>;
    const std::string asked = name.empty() ? family : name;
    {
        // With no font at all, the first face says it for every other.
        std::lock_guard lock(m);
        if (said.count("") || !said.insert(used.empty() ? "" : lower(asked)).second) return;
    }
    std::string text = "font \"" + asked + "\"";
    if (!missing && lower(asked) != lower(family)) text += " (here \"" + family + "\")";
    if (used.empty())
        text += " is not installed, nor is any other font; using the built-in fallback for all "
                "text";
    else
        text += " is not installed; using \"" + used + "\" instead";
    std::fprintf(stderr, "tarnwick: %s\n", text.c_str());
}

} // namespace

std::string substitute_family(const std::string& name, unsigned pitch_family) {
    bool missing = false;
    return substitute(name, pitch_family, missing);
}

bool fontconfig_started() {
    return os::font_list_started();
}

std::optional<FaceFile> match_face(const std::string& name, int weight, bool italic,
                                   unsigned pitch_family) {
    using Key = std::tuple<std::string, int, bool, unsigned>;
    // Left alive at exit: window threads may still draw while the program ends.
    static std::mutex& cache_mutex = *new std::mutex;
    static auto& cache = *new std::map<Key, std::optional<FaceFile>>;
    bool missing = false;
    const std::string family = substitute(name, pitch_family, missing);
    const Key key{family, clamp_weight(weight), italic, pitch_family & 3};
    {
        std::lock_guard lock(cache_mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    std::optional<FaceFile> found;
    std::string used; // the family the font list chose
    if (std::optional<os::FontFile> f = os::font_match(family, std::get<1>(key), italic)) {
        found = FaceFile{f->path, f->index};
        used = f->family;
    }
    if (!found)
        report_missing(name, family, missing, "");
    else if (missing || (!used.empty() && lower(used) != lower(family)))
        report_missing(name, family, missing, used);
    std::lock_guard lock(cache_mutex);
    cache.emplace(key, found);
    return found;
}

} // namespace tw::text
