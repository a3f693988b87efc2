/*
 * Measures the text first, then converts it; the counted terminator is cut off again, so "AB"
 * measures 3 and returns 2 characters.
 */
#include "backend/win32/native_text.h"

#include <windows.h>

namespace tw::win32 {

std::wstring wide_from_cp1252(const char* text) {
    if (!text || !*text) return {};
    const int n = MultiByteToWideChar(1252, 0, text, -1, nullptr, 0);
    if (n <= 1) return {};
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(1252, 0, text, -1, out.data(), n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

} // namespace tw::win32
