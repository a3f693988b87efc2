/*
 * Finds the includes that no search folder holds as spelled and writes small forwarding headers
 * for them. map_includes works through a stack of files to scan, and its Resolver tells whether a
 * name exists exactly or, failing that, with case ignored. Headers found in the program's own
 * folders go back on the stack so that their includes are treated too; library headers are not
 * followed. The folder listings are cached for one map_includes call, so a file added to a listed
 * folder meanwhile is not seen by the case-blind search.
 */
#include "include_map.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "source_scan.h"

namespace fs = std::filesystem;

namespace bgi {

namespace {

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, which bytes above 127 become where
    // char is signed; hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool read_text(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// Path components of an include name, with DOS separators; empty for names
// that leave their folder ("..") or are absolute.
std::vector<std::string> components(const std::string& name) {
    std::string n = name;
    std::replace(n.begin(), n.end(), '\\', '/');
    std::vector<std::string> parts;
    std::stringstream s(n);
    std::string part;
    while (std::getline(s, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") return {};
        parts.push_back(part);
    }
    // The loop skips the empty part that a leading separator yields, so absolute names need this
    // test of their own.
    if (!n.empty() && n[0] == '/') return {};
    return parts;
}

class Resolver {
  public:
    // The file `name` names in `dir`, matching every component whatever its
    // case; empty when there is none.
    std::string find_folded(const std::string& dir, const std::vector<std::string>& parts) {
        // Descends one component at a time and takes the spelling on disk at each level: {"SYS",
        // "Stat.h"} can end at sys/stat.h.
        std::string at = dir;
        for (const std::string& part : parts) {
            const std::string* match = entry(at, part);
            if (match == nullptr) return "";
            at = (fs::path(at) / *match).string();
        }
        // The last component may have matched a folder, which cannot be included.
        return fs::is_regular_file(at) ? at : "";
    }

    bool exists_exactly(const std::vector<std::string>& dirs, const std::string& name) {
        for (const std::string& d : dirs) {
            std::error_code ec;
            if (fs::is_regular_file(fs::path(d) / name, ec)) return true;
        }
        return false;
    }

  private:
    const std::string* entry(const std::string& dir, const std::string& part) {
        auto it = listings_.find(dir);
        // A folder is read on its first use only. One that cannot be opened gets an empty listing,
        // which is cached as well.
        if (it == listings_.end()) {
            std::map<std::string, std::string> names;
            std::error_code ec;
            for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
                const std::string name = e.path().filename().string();
                names.emplace(lower(name), name); // the first of equal names wins
            }
            it = listings_.emplace(dir, std::move(names)).first;
        }
        auto found = it->second.find(lower(part));
        // The pointer stays valid while further folders are listed, because std::map does not move
        // its elements on insertion.
        return found == it->second.end() ? nullptr : &found->second;
    }

    // Folder, then lower-case name, to the name as it is on disk.
    std::map<std::string, std::map<std::string, std::string>> listings_;
};

bool names_graphics(const std::string& name) {
    const std::string l = lower(name);
    return l.find("bgi") != std::string::npos || l.find("graph") != std::string::npos;
}

bool write_wrapper(const std::string& folder, const std::string& name, const std::string& target) {
    // The parts serve only as a guard here: refusing absolute names and those with ".." keeps the
    // wrapper inside `folder`.
    const std::vector<std::string> parts = components(name);
    if (parts.empty()) return false;
    // The wrapper sits at the name exactly as written; DOS separators stay
    // part of the file name, which the compiler then finds as written.
    const fs::path at = fs::path(folder) / name;
    std::error_code ec;
    fs::create_directories(at.parent_path(), ec);
    if (fs::exists(at, ec)) return true;
    std::ofstream out(at);
    // Include names have no escapes: a path with a quote goes in brackets.
    if (target.find('"') == std::string::npos)
        out << "#include \"" << target << "\"\n";
    else
        out << "#include <" << target << ">\n";
    return static_cast<bool>(out);
}

} // namespace

bool map_includes(const std::vector<std::string>& sources, const IncludeSearch& search,
                  const std::string& folder) {
    Resolver resolver;
    std::set<std::string> scanned;
    std::vector<std::string> pending = sources;
    std::set<std::string> mapped; // names written
    bool any = false;
    while (!pending.empty()) {
        const std::string file = pending.back();
        pending.pop_back();
        // Absolute, normalized paths make "a/../b.h" and "b.h" one entry, so headers that include
        // each other do not keep the loop going.
        if (!scanned.insert(fs::absolute(file).lexically_normal().string()).second) continue;
        std::string text;
        if (!read_text(file, &text)) continue;
        const std::string here = fs::absolute(file).parent_path().string();
        for (const Include& inc : scan_source(text).includes) {
            // The places the compiler looks, in its order.
            std::vector<std::string> dirs;
            if (!inc.angled) dirs.push_back(here);
            dirs.insert(dirs.end(), search.user_dirs.begin(), search.user_dirs.end());
            // Folders before this index are the program's own; only files found there are scanned
            // in turn.
            const size_t own_end = dirs.size();
            dirs.insert(dirs.end(), search.our_dirs.begin(), search.our_dirs.end());
            dirs.insert(dirs.end(), search.system_dirs.begin(), search.system_dirs.end());
            if (resolver.exists_exactly(dirs, inc.name)) {
                // The name needs no wrapper. The first own folder that has it supplies the file to
                // scan, as it would for the compiler.
                for (size_t d = 0; d < own_end; ++d) {
                    const fs::path p = fs::path(dirs[d]) / inc.name;
                    if (fs::is_regular_file(p)) {
                        pending.push_back(p.string());
                        break;
                    }
                }
                continue;
            }
            // There is one wrapper per spelling, so the first target found for a name serves the
            // later includes of it.
            if (mapped.count(inc.name)) continue;
            const std::vector<std::string> parts = components(inc.name);
            std::string target;
            for (size_t d = 0; d < dirs.size() && target.empty() && !parts.empty(); ++d) {
                target = resolver.find_folded(dirs[d], parts);
                if (!target.empty() && d < own_end) pending.push_back(target);
            }
            if (target.empty() && names_graphics(inc.name)) {
                target = search.graphics_h;
                std::fprintf(stderr, "bgi: %s: %c%s%c not found, using graphics.h in its place\n",
                             file.c_str(), inc.angled ? '<' : '"', inc.name.c_str(),
                             inc.angled ? '>' : '"');
            }
            if (target.empty()) continue;
            // The target is made absolute because the wrapper lies in another folder, from which a
            // relative path would not lead to it.
            if (write_wrapper(folder, inc.name, fs::absolute(target).string())) {
                mapped.insert(inc.name);
                any = true;
            }
        }
    }
    return any;
}

} // namespace bgi
