/*
 * Finds out whether a program's folder brings another library's graphics header and, if so, builds
 * a folder where ours takes its place. The folder's headers are read into memory once, those
 * declaring the library's functions are marked, and the source's quoted includes are followed to
 * see whether one is reached. Nothing is written until that is certain; then each header goes into
 * the mirror as a copy or a wrapper. Names are compared in lower case, so an include matches
 * however it is written.
 */
#include "library_copies.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "source_scan.h"

namespace fs = std::filesystem;

namespace bgi {

namespace {

// A folder of a program keeps few headers; more, or larger ones, are not
// looked into.
constexpr size_t kMaxHeaders = 200;
constexpr std::uintmax_t kMaxHeaderBytes = 1 << 20;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool is_header(const fs::path& p) {
    const std::string e = lower(p.extension().string());
    return e == ".h" || e == ".hpp" || e == ".hh";
}

bool declares_graphics(const std::string& text) {
    // A return type directly before the name is required, so a header that merely calls initgraph
    // does not match.
    static const std::regex declaration(R"(\b(void|int)\s+(initgraph|initwindow)\s*\()");
    return std::regex_search(text, declaration);
}

std::string quoted(const std::string& path) {
    std::string q;
    for (char c : path) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q;
}

} // namespace

bool mirror_library_copies(const std::string& source_dir, const std::vector<Include>& includes,
                           const std::string& graphics_h, const std::string& mirror) {
    std::vector<std::pair<std::string, std::string>> headers; // name, text
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(source_dir, ec)) {
        if (!e.is_regular_file(ec) || !is_header(e.path())) continue;
        // The 201st header, or one over 1 MiB, calls off the whole attempt rather than leaving a
        // mirror with headers missing.
        if (headers.size() == kMaxHeaders || e.file_size(ec) > kMaxHeaderBytes) return false;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        headers.emplace_back(e.path().filename().string(), s.str());
    }
    std::set<std::string> copies; // lower-case names
    for (const auto& [name, text] : headers)
        if (declares_graphics(text)) copies.insert(lower(name));
    if (copies.empty()) return false;
    // A graphics-named header that includes a copy is one too.
    for (const auto& [name, text] : headers) {
        const std::string l = lower(name);
        if (l.find("graph") == std::string::npos && l.find("bgi") == std::string::npos) continue;
        for (const Include& inc : scan_source(text).includes)
            if (!inc.angled && copies.count(lower(inc.name))) copies.insert(l);
    }
    // Only a source that reaches a copy through its quoted includes (or
    // those of its folder's headers) is mirrored.
    std::set<std::string> reached;
    std::vector<std::string> pending;
    for (const Include& inc : includes)
        if (!inc.angled) pending.push_back(lower(inc.name));
    bool uses_copy = false;
    while (!pending.empty() && !uses_copy) {
        const std::string l = pending.back();
        pending.pop_back();
        // Headers that include each other would keep this loop going forever; a name seen before
        // is passed over. A name that matches no header here adds nothing further.
        if (!reached.insert(l).second) continue;
        uses_copy = copies.count(l) > 0;
        for (const auto& [name, text] : headers)
            if (lower(name) == l)
                for (const Include& inc : scan_source(text).includes)
                    if (!inc.angled) pending.push_back(lower(inc.name));
    }
    if (!uses_copy) return false;
    fs::create_directories(mirror, ec);
    for (const auto& [name, text] : headers) {
        const std::string original = (fs::absolute(source_dir) / name).lexically_normal().string();
        std::ofstream out(fs::path(mirror) / name, std::ios::binary);
        if (copies.count(lower(name))) {
            // The path is made absolute because the wrapper lies in another folder, from which a
            // relative one would lead elsewhere.
            out << "#include \"" << quoted(fs::absolute(graphics_h).string()) << "\"\n";
            std::fprintf(
                stderr,
                "bgi: %s: another library's graphics header, using graphics.h in its place\n",
                original.c_str());
        } else {
            out << "#line 1 \"" << quoted(original) << "\"\n" << text;
        }
    }
    return true;
}

} // namespace bgi
