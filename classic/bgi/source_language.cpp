/*
 * Sorts files into C, C++ or neither, by the lowercased extension or by what scan_source finds in
 * the text. The three public functions share no state and don't call each other. A None from the
 * name says only that the extension settles nothing; headers and object files get it too, and
 * linker_or_header_name tells those apart.
 */
#include "source_language.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "source_scan.h"

namespace bgi {

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string extension(const std::string& path) {
    return lower(std::filesystem::path(path).extension().string());
}

} // namespace

Language language_of_name(const std::string& path) {
    const std::string ext = extension(path);
    if (ext == ".c") return Language::C;
    if (ext == ".cpp" || ext == ".cc" || ext == ".cxx" || ext == ".c++") return Language::Cpp;
    return Language::None;
}

bool linker_or_header_name(const std::string& path) {
    static const std::set<std::string> kinds = {".o",   ".obj", ".a", ".so", ".lib",
                                                ".def", ".res", ".h", ".hh", ".hpp"};
    // A versioned library such as libm.so.6 has the extension .6, so the whole name is searched
    // for ".so." as well.
    const std::string name = lower(std::filesystem::path(path).filename().string());
    return kinds.count(extension(path)) != 0 || name.find(".so.") != std::string::npos;
}

Language language_of_text(const std::string& text) {
    if (text.find('\0') != std::string::npos) return Language::None;
    const SourceFacts facts = scan_source(text);
    if (facts.includes.empty() && !facts.defines_main) return Language::None;
    // Names are matched whole: "string" counts as C++, while C's string.h isn't listed and by
    // itself leaves the text C.
    static const std::set<std::string> cpp_headers = {
        "iostream", "iostream.h", "fstream", "fstream.h", "iomanip", "iomanip.h", "string",
        "vector",   "cstdio",     "cstdlib", "cmath",     "cstring", "sstream",   "algorithm"};
    const bool cpp_header =
        std::any_of(facts.includes.begin(), facts.includes.end(),
                    [](const Include& inc) { return cpp_headers.count(lower(inc.name)) != 0; });
    return cpp_header || facts.uses_cpp_words ? Language::Cpp : Language::C;
}

} // namespace bgi
