// The input of `bgi run --headless` (--keys, --click, --move) in the form
// the library plays (TW_HEADLESS_INPUT).
#pragma once

#include <string>
#include <vector>

namespace bgi {

// Appends the commands of a --keys text: characters, key names (Up, Enter,
// Esc, F1, ...; any case), text:WORD for the characters of WORD and
// wait:MS, separated by spaces. False with `error` set for a word that
// names nothing.
bool parse_keys(const std::string& text, std::vector<std::string>* commands, std::string* error);
// --click X,Y[,BUTTON] (left, right, middle) and --move X,Y.
bool parse_click(const std::string& text, std::vector<std::string>* commands, std::string* error);
bool parse_move(const std::string& text, std::vector<std::string>* commands, std::string* error);

} // namespace bgi
