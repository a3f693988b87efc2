// system() for the console commands DOS and Windows programs run through
// it: cls, pause, color and title act on this program's console; every
// other command goes to the shell (the C library's system, in parentheses
// past the macro).
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <strings.h>

#include <string>

#include "console_input.h"
#include "tarnwick_classic.h"
#include "text_screen.h"
#include "windows.h"

namespace {

std::string trimmed(const char* s) {
    std::string t(s);
    const size_t start = t.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return "";
    return t.substr(start, t.find_last_not_of(" \t\r\n") - start + 1);
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

} // namespace

extern "C" int BGI__system(const char* command) {
    if (command == NULL) return (system)(NULL);
    const std::string line = trimmed(command);
    size_t end = 0;
    while (end < line.size() && isalpha(static_cast<unsigned char>(line[end])))
        ++end;
    std::string word = line.substr(0, end);
    for (char& c : word)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    const std::string rest = trimmed(line.substr(end).c_str());
    const bool alone =
        rest.empty() || !strcasecmp(rest.c_str(), ">nul") || !strcasecmp(rest.c_str(), "> nul");
    const bool arguments = end == line.size() || line[end] == ' ';
    if (word == "cls" && alone) {
        fflush(stdout);
        tw::classic::text_screen::clear_screen();
        return 0;
    }
    if (word == "pause" && alone) {
        if (rest.empty()) fputs("Press any key to continue . . . ", stdout);
        fflush(stdout);
        if (tw::classic::read_key_byte() == 0) tw::classic::read_key_byte();
        if (rest.empty()) fputs("\n", stdout);
        fflush(stdout);
        return 0;
    }
    if (word == "color" && arguments) {
        // Two hex digits, background then text: "color 1E" is yellow on blue.
        const bool two = rest.size() == 2;
        const int bg = two ? hex_digit(rest[0]) : rest.empty() ? 0 : -1;
        const int fg = two ? hex_digit(rest[1]) : rest.empty() ? 7 : -1;
        if (bg < 0 || fg < 0 || (two && bg == fg)) return 1;
        SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), static_cast<WORD>(bg << 4 | fg));
        return 0;
    }
    if (word == "title" && arguments) return SetConsoleTitleA(rest.c_str()) ? 0 : 1;
    return (system)(command);
}
