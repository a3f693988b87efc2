// The filter list of a file dialog: "description\0patterns\0...\0\0".
#pragma once

#include <string>
#include <vector>

namespace tw::dialogs {

struct Filter {
    std::string description;
    std::vector<std::string> patterns; // the ';'-separated patterns, as given
};

// Parses a double-zero-terminated list (null: no filters). A description
// without its pattern is dropped.
std::vector<Filter> parse_filters(const char* list);

// The list as the test controls show it: every separating zero as '|'.
std::string filter_text(const std::vector<Filter>& filters);

// A shell pattern that matches names the way the platform's dialogs do,
// ignoring case: "*.BMP" becomes "*.[bB][mM][pP]".
std::string caseless_glob(const std::string& pattern);

// True when `name` matches `pattern` ('*' any run, '?' any one character,
// the rest itself), ignoring case, as the platform's dialogs match.
bool pattern_matches(const std::string& pattern, const std::string& name);

// The types a browser's file picker offers for the filters (".bmp,.png",
// from every filter); empty, any file, when a pattern is more than "*.ext".
std::string accept_list(const std::vector<Filter>& filters);

} // namespace tw::dialogs
