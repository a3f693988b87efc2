// Turbo C's string.h additions: strupr, strlwr, strrev, strset, strnset
// and the comparisons that ignore case.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "tarnwick_classic.h"

extern "C" {

char* strupr(char* s) {
    // A null s skips the loop and is returned as is. The cast to unsigned char matters because
    // toupper is undefined for negative values other than EOF.
    for (char* p = s; p && *p; ++p)
        *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return s;
}

char* strlwr(char* s) {
    for (char* p = s; p && *p; ++p)
        *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
    return s;
}

char* strrev(char* s) {
    // The range ends before the terminator, which stays in place.
    if (s) std::reverse(s, s + std::strlen(s));
    return s;
}

char* strset(char* s, int ch) {
    for (char* p = s; p && *p; ++p)
        *p = static_cast<char>(ch);
    return s;
}

char* strnset(char* s, int ch, size_t n) {
    // Stops at the terminator even when n is larger: "hello" with '*' and 3 becomes "***lo".
    for (char* p = s; p && *p && n > 0; ++p, --n)
        *p = static_cast<char>(ch);
    return s;
}

int stricmp(const char* a, const char* b) {
    // Unlike the functions above, the comparisons need both strings non-null.
    return strcasecmp(a, b);
}

int strcmpi(const char* a, const char* b) {
    return strcasecmp(a, b);
}

int strnicmp(const char* a, const char* b, size_t n) {
    return strncasecmp(a, b, n);
}

int strncmpi(const char* a, const char* b, size_t n) {
    return strncasecmp(a, b, n);
}

} // extern "C"
