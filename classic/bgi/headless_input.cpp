/*
 * Turns the text of the --keys, --click and --move options into short text commands: "k" for a
 * key, "w" for a wait, "c" for a click and "m" for a move, each followed by decimal numbers. The
 * parsers append to the caller's list and return false with a message when the text is malformed.
 * Keys are split into words at white space, while click and move share one reader for the
 * coordinates.
 */
#include "headless_input.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <strings.h>

namespace bgi {

namespace {

// A ch of -1 marks a key that has no character, such as an arrow.
struct Key {
    const char* name;
    int vk, ch;
};

const Key keys[] = {
    {"Enter", 0x0D, 13},  {"Return", 0x0D, 13},   {"Esc", 0x1B, 27},      {"Escape", 0x1B, 27},
    {"Space", 0x20, ' '}, {"Tab", 0x09, 9},       {"Backspace", 0x08, 8}, {"Bksp", 0x08, 8},
    {"Up", 0x26, -1},     {"Down", 0x28, -1},     {"Left", 0x25, -1},     {"Right", 0x27, -1},
    {"Home", 0x24, -1},   {"End", 0x23, -1},      {"PgUp", 0x21, -1},     {"PageUp", 0x21, -1},
    {"PgDn", 0x22, -1},   {"PageDown", 0x22, -1}, {"Insert", 0x2D, -1},   {"Ins", 0x2D, -1},
    {"Delete", 0x2E, -1}, {"Del", 0x2E, -1}};

std::string key_command(int vk, int ch) {
    return "k " + std::to_string(vk) + " " + std::to_string(ch);
}

// A printable character: its key and itself.
std::string char_command(unsigned char c) {
    int vk = 0xBA; // a punctuation key; the character is what counts
    // Letters share one key code for both cases, so "a" gives "k 65 97" and "A" gives "k 65 65".
    if (std::isalpha(c))
        vk = std::toupper(c);
    else if (std::isdigit(c) || c == ' ')
        vk = c;
    return key_command(vk, c);
}

// Names match in any case. The command is written only on success.
bool named(const std::string& word, std::string* command) {
    for (const Key& k : keys)
        if (!strcasecmp(word.c_str(), k.name)) return (*command = key_command(k.vk, k.ch)), true;
    // F1 ... F12
    if (word.size() >= 2 && (word[0] == 'F' || word[0] == 'f') &&
        word.find_first_not_of("0123456789", 1) == std::string::npos && word.size() <= 3) {
        // At most two digits get here, so atoi cannot overflow. F12 gives 0x70 + 11, or "k 123
        // -1"; F0 and F13 are refused.
        const int n = std::atoi(word.c_str() + 1);
        if (n >= 1 && n <= 12) return (*command = key_command(0x70 + n - 1, -1)), true;
    }
    return false;
}

// A whole number in [lo, hi].
bool number(const std::string& s, long lo, long hi, long* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    // Text left after the digits is refused. A value too large for long is clamped by strtol and
    // then fails the range test, as the callers' limits are far smaller.
    if (*end || v < lo || v > hi) return false;
    *out = v;
    return true;
}

// "X,Y" and what follows a second comma.
bool point(const std::string& text, long* x, long* y, std::string* rest) {
    const size_t a = text.find(',');
    if (a == std::string::npos) return false;
    // For "10,20,left" the commas are at 2 and 5, giving x 10, y 20 and the rest "left". Without a
    // second comma the rest is empty, and the callers decide what that means.
    const size_t b = text.find(',', a + 1);
    *rest = b == std::string::npos ? "" : text.substr(b + 1);
    return number(text.substr(0, a), -32768, 32767, x) &&
           number(text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1),
                  -32768, 32767, y);
}

} // namespace

// Words are handled in order, and a bad one stops the parse. Commands from the words before it are
// already in the list, so a caller should not use the list after false.
bool parse_keys(const std::string& text, std::vector<std::string>* commands, std::string* error) {
    size_t i = 0;
    while (i < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string word = text.substr(i, end - i);
        i = end;
        std::string command;
        long ms = 0;
        // Single characters come first, so "f" or "1" is typed as itself and never looked up as a
        // name.
        if (word.size() == 1 && std::isprint(static_cast<unsigned char>(word[0]))) {
            commands->push_back(char_command(static_cast<unsigned char>(word[0])));
        } else if (named(word, &command)) {
            commands->push_back(command);
        } else if (word.compare(0, 5, "wait:") == 0) {
            // The longest wait is one hour, 3600000 ms; "wait:" without a number is an error.
            if (!number(word.substr(5), 0, 3600 * 1000, &ms)) {
                *error = "--keys: '" + word + "' is not wait:MILLISECONDS";
                return false;
            }
            commands->push_back("w " + std::to_string(ms));
        } else if (word.compare(0, 5, "text:") == 0 && word.size() > 5) {
            // "text:Hi" becomes "k 72 72" and "k 73 105". A space cannot occur inside the word, so
            // it has to be given as Space between two texts.
            for (size_t c = 5; c < word.size(); ++c)
                commands->push_back(char_command(static_cast<unsigned char>(word[c])));
        } else {
            *error = "--keys: '" + word +
                     "' names no key (a character, Enter, Esc, Space, Tab, Backspace, Up, Down, "
                     "Left, Right, Home, End, PgUp, PgDn, Insert, Delete, F1-F12, text:WORD or "
                     "wait:MS)";
            return false;
        }
    }
    return true;
}

bool parse_click(const std::string& text, std::vector<std::string>* commands, std::string* error) {
    long x = 0, y = 0;
    std::string button;
    // Stays -1 for bad coordinates as well as for an unknown button, so one test below reports
    // both.
    int b = -1;
    if (point(text, &x, &y, &button)) {
        // No button means left. The user counts buttons from 1 and the command from 0: "10,20,2"
        // becomes "c 10 20 1".
        if (button.empty() || !strcasecmp(button.c_str(), "left") || button == "1")
            b = 0;
        else if (!strcasecmp(button.c_str(), "right") || button == "2")
            b = 1;
        else if (!strcasecmp(button.c_str(), "middle") || button == "3")
            b = 2;
    }
    if (b < 0) {
        *error = "--click: '" + text + "' is not X,Y or X,Y,BUTTON (left, right or middle)";
        return false;
    }
    commands->push_back("c " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(b));
    return true;
}

bool parse_move(const std::string& text, std::vector<std::string>* commands, std::string* error) {
    long x = 0, y = 0;
    std::string rest;
    // A third part, which a click takes as its button, is an error for a move.
    if (!point(text, &x, &y, &rest) || !rest.empty()) {
        *error = "--move: '" + text + "' is not X,Y";
        return false;
    }
    commands->push_back("m " + std::to_string(x) + " " + std::to_string(y));
    return true;
}

} // namespace bgi
