// Text from sources saved as UTF-8: the fonts index their characters by the
// byte of a code page (Windows-1252 on the Windows display, 437 on the DOS
// display), as the programs' own editors wrote them.
#pragma once

#include <string>

// `text` in the code page's bytes when it is UTF-8 with at least one
// character past ASCII and every such character is in the code page; else
// false, and the text stays as it is (bytes of the code page already: the
// DOS box lines ═╗, CD BB, also read as UTF-8, but as no character of 437).
bool TextFromUtf8(const char* text, bool code_page_437, std::string& out);

// `text`, or its code page form kept in `store`; null stays null.
inline const char* TextInCodePage(const char* text, bool code_page_437, std::string& store) {
    return text && TextFromUtf8(text, code_page_437, store) ? store.c_str() : text;
}
