// Drivers and fonts that classic programs link in or install from files.
// Every driver and font is built in, so these only answer numbers.
#include "graphics.h"

#include <cctype>
#include <cstring>
#include <string>

extern "C" {

void CGA_driver(void) {}
void EGAVGA_driver(void) {}
void IBM8514_driver(void) {}
void Herc_driver(void) {}
void ATT_driver(void) {}
void PC3270_driver(void) {}
void triplex_font(void) {}
void small_font(void) {}
void sansserif_font(void) {}
void gothic_font(void) {}

int registerbgidriver(void (*driver)(void)) {
    if (driver == CGA_driver) return CGA;
    if (driver == EGAVGA_driver) return VGA;
    if (driver == IBM8514_driver) return IBM8514;
    if (driver == Herc_driver) return HERCMONO;
    if (driver == ATT_driver) return ATT400;
    if (driver == PC3270_driver) return PC3270;
    return grInvalidDriver;
}

int registerbgifont(void (*font)(void)) {
    if (font == triplex_font) return TRIPLEX_FONT;
    if (font == small_font) return SMALL_FONT;
    if (font == sansserif_font) return SANS_SERIF_FONT;
    if (font == gothic_font) return GOTHIC_FONT;
    return grInvalidFont;
}
}

namespace {

// The file's base name without folder or extension, in upper case.
std::string Stem(const char* name) {
    std::string s = name ? name : "";
    const size_t slash = s.find_last_of("/\\:");
    if (slash != std::string::npos) s.erase(0, slash + 1);
    const size_t dot = s.find('.');
    if (dot != std::string::npos) s.erase(dot);
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

extern "C" int installuserfont(const char* name) {
    static const struct {
        const char* file;
        int font;
    } files[] = {{"TRIP", TRIPLEX_FONT},     {"LITT", SMALL_FONT},   {"SANS", SANS_SERIF_FONT},
                 {"GOTH", GOTHIC_FONT},      {"SCRI", SCRIPT_FONT},  {"SIMP", SIMPLEX_FONT},
                 {"TSCR", TRIPLEX_SCR_FONT}, {"LCOM", COMPLEX_FONT}, {"EURO", EUROPEAN_FONT},
                 {"BOLD", BOLD_FONT}};
    const std::string stem = Stem(name);
    for (const auto& f : files)
        if (stem == f.file) return f.font;
    // Fonts of other files are drawn in the default font.
    return DEFAULT_FONT;
}

extern "C" int installuserdriver(const char* name, int (*detect)(void)) {
    (void)name;
    (void)detect;
    // Any driver file draws as VGA on the library's own pages.
    return VGA;
}
