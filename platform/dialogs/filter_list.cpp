// Filter lists of the file dialogs.
#include "dialogs/filter_list.h"

#include <cctype>
#include <cstring>

namespace tw::dialogs {

// The list holds pairs of zero-ended strings: "Text\0*.txt; *.md\0\0" gives one filter, Text, with
// patterns *.txt and *.md. A null list gives no filters.
std::vector<Filter> parse_filters(const char* list) {
    std::vector<Filter> out;
    if (!list) return out;
    // Bounded walk: a list that never ends in two zeros stops after 64 KiB.
    const char* p = list;
    const char* end = list + 65536;
    while (p < end && *p) {
        const char* description = p;
        p += strnlen(p, static_cast<size_t>(end - p)) + 1;
        // A description with no pattern string after it ends the list and is dropped.
        if (p >= end || !*p) break;
        Filter f;
        f.description = description;
        const std::string patterns(p);
        p += patterns.size() + 1;
        size_t start = 0;
        while (start <= patterns.size()) {
            size_t semi = patterns.find(';', start);
            if (semi == std::string::npos) semi = patterns.size();
            std::string one = patterns.substr(start, semi - start);
            while (!one.empty() && one.front() == ' ')
                one.erase(0, 1);
            while (!one.empty() && one.back() == ' ')
                one.pop_back();
            // Blank pieces are dropped, but a filter left with no patterns is still added, so
            // positions keep matching nFilterIndex.
            if (!one.empty()) f.patterns.push_back(one);
            start = semi + 1;
        }
        out.push_back(f);
    }
    return out;
}

// Text with *.txt and *.md becomes "Text|*.txt;*.md", the form the observer is shown.
std::string filter_text(const std::vector<Filter>& filters) {
    std::string s;
    for (const Filter& f : filters) {
        if (!s.empty()) s += '|';
        s += f.description;
        s += '|';
        for (size_t i = 0; i < f.patterns.size(); ++i) {
            if (i) s += ';';
            s += f.patterns[i];
        }
    }
    return s;
}

// The whole name must match, ignoring case. For "*.c" and "a.c.c" the pattern first runs out at
// the second dot; the star then takes more characters until the final ".c" fits.
bool pattern_matches(const std::string& pattern, const std::string& name) {
    auto same = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    // The last '*' seen and where its run ends so far: on a mismatch the
    // run takes one character more. Linear in pattern times name at worst.
    size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
            p++;
            n++;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" takes "a".
    while (p < pattern.size() && pattern[p] == '*')
        p++;
    return p == pattern.size();
}

// "*.c" becomes "*.[cC]". A bracket is wrapped in brackets to stand for itself, while * and ? keep
// their meaning.
std::string caseless_glob(const std::string& pattern) {
    std::string out;
    for (unsigned char c : pattern) {
        if (std::isalpha(c)) {
            out += '[';
            out += static_cast<char>(std::tolower(c));
            out += static_cast<char>(std::toupper(c));
            out += ']';
        } else if (c == '[' || c == ']') {
            out += '[';
            out += static_cast<char>(c);
            out += ']';
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string accept_list(const std::vector<Filter>& filters) {
    std::string accept;
    for (const Filter& f : filters) {
        for (const std::string& p : f.patterns) {
            // Only a star, a dot and a plain extension can be expressed: *.txt and *.md give
            // ".txt,.md". One other pattern, such as *.*, empties the whole result.
            if (p.size() < 3 || p.compare(0, 2, "*.") != 0 ||
                p.find_first_of("*?[", 2) != std::string::npos)
                return {};
            if (!accept.empty()) accept += ',';
            accept += p.substr(1);
        }
    }
    return accept;
}

} // namespace tw::dialogs
