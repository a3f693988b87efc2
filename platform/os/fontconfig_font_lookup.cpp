// The font list through fontconfig.
#include "os/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <atomic>
#include <mutex>

namespace tw::os {

namespace {

std::mutex fc_mutex; // fontconfig's configuration is not safe to share freely

std::atomic<bool> fc_started{false};

bool fc_ready() {
    static const bool ok = [] {
        fc_started.store(true);
        return FcInit() == FcTrue;
    }();
    return ok;
}

} // namespace

bool font_list_started() {
    return fc_started.load();
}

bool font_family_installed(const std::string& family) {
    if (!fc_ready()) return false;
    std::lock_guard lock(fc_mutex);
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pat, os);
    const bool found = set && set->nfont > 0;
    if (set) FcFontSetDestroy(set);
    FcObjectSetDestroy(os);
    FcPatternDestroy(pat);
    return found;
}

std::optional<FontFile> font_match(const std::string& family, int weight, bool italic) {
    if (!fc_ready()) return std::nullopt;
    std::lock_guard lock(fc_mutex);
    std::optional<FontFile> found;
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            found = FontFile{reinterpret_cast<const char*>(file), 0, {}};
            FcPatternGetInteger(match, FC_INDEX, 0, &found->index);
            FcChar8* chosen = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &chosen) == FcResultMatch)
                found->family = reinterpret_cast<const char*>(chosen);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
}

} // namespace tw::os

// Leak checking in sanitizer builds: fontconfig 2.14 loses a few bytes while
// parsing its configuration files, once per process. It lives here, beside
// the only user of fontconfig, so that every program that matches a face
// links it; only sanitizer builds have it (other builds export no such
// name). Weak, so that a program can supply its own list.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TW_WITH_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TW_WITH_LSAN)
extern "C" __attribute__((weak, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
