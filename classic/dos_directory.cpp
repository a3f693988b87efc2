// dir.h: findfirst and findnext over the system's directories, DOS file
// names taken apart and put together, the one drive C:.
#include <dirent.h>
#include <fnmatch.h>
#include <stdarg.h>
#include <stdint.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "dir.h"
#include "dos_path.h"

namespace {

using tw::classic::system_path;

// A snapshot of the matching names taken by findfirst; next_of consumes it from the front, so
// files created later are not seen.
struct Search {
    std::vector<std::string> names; // what is left, in order
    std::string folder;             // where they are, with its '/'
};

// Guards both the map and next_search.
std::mutex searches_mutex;
std::map<uint32_t, Search> searches; // by the number kept in ff_reserved
uint32_t next_search = 1;
constexpr size_t kMostSearches = 64; // searches left unfinished are dropped

// Fills *f from the file `name` of `folder`; false when it is gone.
bool describe(const std::string& folder, const std::string& name, struct ffblk* f) {
    struct stat st;
    // Fails for a file deleted since the listing, which next_of then skips.
    if (stat((folder + name).c_str(), &st) != 0) return false;
    struct tm t = {};
    localtime_r(&st.st_mtime, &t);
    // DOS dates count years from 1980, so an earlier file shows as 1980 with its own month and
    // day.
    const int year = t.tm_year + 1900 < 1980 ? 0 : t.tm_year + 1900 - 1980;
    f->ff_attrib =
        static_cast<char>((S_ISDIR(st.st_mode) ? FA_DIREC : FA_ARCH) |
                          (name[0] == '.' && name != "." && name != ".." ? FA_HIDDEN : 0) |
                          (access((folder + name).c_str(), W_OK) != 0 ? FA_RDONLY : 0));
    // Hours start at bit 11, minutes at bit 5, and seconds are halved to fit five bits: 13:45:30
    // is 26624 + 1440 + 15 = 28079.
    f->ff_ftime = static_cast<unsigned short>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
    f->ff_fdate = static_cast<unsigned short>(year << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
    f->ff_fsize = static_cast<long>(st.st_size);
    // A long name is cut in the result only; the search keeps it whole for stat.
    const size_t n = std::min(name.size(), sizeof f->ff_name - 1);
    memcpy(f->ff_name, name.data(), n);
    f->ff_name[n] = '\0';
    return true;
}

// The next name of search `id` into *f, the search dropped at its end.
int next_of(uint32_t id, struct ffblk* f) {
    std::lock_guard lock(searches_mutex);
    auto it = searches.find(id);
    // A search that finished or was dropped has no entry, so calling findnext again after the end
    // keeps returning -1.
    if (it == searches.end()) return -1;
    Search& s = it->second;
    while (!s.names.empty()) {
        const std::string name = s.names.front();
        s.names.erase(s.names.begin());
        if (describe(s.folder, name, f)) return 0;
    }
    searches.erase(it);
    return -1;
}

void copy_part(char* out, size_t room, const std::string& part) {
    if (out == NULL) return;
    // The room includes the closing zero and must be at least 1, or the subtraction wraps.
    const size_t n = std::min(part.size(), room - 1);
    memcpy(out, part.data(), n);
    out[n] = '\0';
}

} // namespace

extern "C" {

int findfirst(const char* pathname, struct ffblk* ffblk, int attrib) {
    if (pathname == NULL || ffblk == NULL) return -1;
    const std::string path = system_path(pathname);
    const size_t slash = path.rfind('/');
    Search s;
    s.folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
    // To fnmatch "*.*" needs a real dot and would miss README; in DOS it means every file.
    if (pattern == "*.*") pattern = "*";
    DIR* dir = opendir(s.folder.empty() ? "." : s.folder.c_str());
    if (dir == NULL) return -1;
    while (const struct dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        // "." and ".." as DOS listed them beside directories; other names
        // starting with a dot are hidden.
        const bool dots = name == "." || name == "..";
        // "*.*" has become "*" by now, so both list the dot entries, while "*.TXT" does not.
        if (dots && (!(attrib & FA_DIREC) || pattern != "*")) continue;
        if (!dots && name[0] == '.' && !(attrib & FA_HIDDEN)) continue;
        if (!dots && fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) != 0) continue;
        struct stat st;
        // A link whose target is gone fails here and is left out.
        if (stat((s.folder + name).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode) && !(attrib & FA_DIREC)) continue;
        // Devices, pipes and sockets are left out. Read-only files are listed whatever attrib
        // says.
        if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) continue;
        s.names.push_back(name);
    }
    closedir(dir);
    // readdir promises no order; this one is by byte value, so "B" comes before "a".
    std::sort(s.names.begin(), s.names.end());
    uint32_t id;
    {
        std::lock_guard lock(searches_mutex);
        // Ids rise, so the map's first entry is the oldest search; its next findnext returns -1.
        if (searches.size() >= kMostSearches) searches.erase(searches.begin());
        id = next_search++;
        searches[id] = std::move(s);
    }
    memset(ffblk->ff_reserved, 0, sizeof ffblk->ff_reserved);
    // The id is the only link to the search, so the caller must pass the same block, or a copy of
    // it, to findnext. Copies share one position.
    memcpy(ffblk->ff_reserved, &id, sizeof id);
    // With nothing matched this drops the new entry at once and returns -1.
    return next_of(id, ffblk);
}

int findnext(struct ffblk* ffblk) {
    if (ffblk == NULL) return -1;
    uint32_t id;
    memcpy(&id, ffblk->ff_reserved, sizeof id);
    return next_of(id, ffblk);
}

// "C:\TC\A.DAT" gives "C:", "\TC\", "A" and ".DAT": the separators and the dot stay with their
// parts, and the result has a flag for each part found.
int fnsplit(const char* path, char* drive, char* dir, char* name, char* ext) {
    const std::string p = path ? path : "";
    int found = 0;
    size_t at = 0;
    std::string d;
    if (p.size() >= 2 && p[1] == ':') {
        d = p.substr(0, 2);
        at = 2;
        found |= DRIVE;
    }
    const size_t last = p.find_last_of("\\/");
    std::string folder, file;
    // In "/:x" the slash lies inside the two drive characters; without the second test the length
    // below would wrap.
    if (last != std::string::npos && last >= at) {
        folder = p.substr(at, last + 1 - at);
        file = p.substr(last + 1);
        found |= DIRECTORY;
    } else {
        file = p.substr(at);
    }
    const size_t dot = file.rfind('.');
    std::string base = file, extension;
    // The last dot starts the extension, so "A.B.C" gives "A.B" and ".C", and ".profile" is all
    // extension with no FILENAME flag. "." and ".." count as names.
    if (dot != std::string::npos && file != "." && file != "..") {
        base = file.substr(0, dot);
        extension = file.substr(dot);
        found |= EXTENSION;
    }
    if (!base.empty()) found |= FILENAME;
    if (p.find_first_of("*?") != std::string::npos) found |= WILDCARDS;
    copy_part(drive, MAXDRIVE, d);
    copy_part(dir, MAXDIR, folder);
    copy_part(name, MAXFILE, base);
    copy_part(ext, MAXEXT, extension);
    return found;
}

void fnmerge(char* path, const char* drive, const char* dir, const char* name, const char* ext) {
    if (path == NULL) return;
    std::string p;
    if (drive && *drive) {
        p += drive;
        // The colon, the closing separator and the dot are added only where missing, so parts from
        // fnsplit join again unchanged.
        if (p.back() != ':') p += ':';
    }
    if (dir && *dir) {
        p += dir;
        if (p.back() != '\\' && p.back() != '/') p += '\\';
    }
    if (name) p += name;
    if (ext && *ext) {
        if (*ext != '.') p += '.';
        p += ext;
    }
    copy_part(path, MAXPATH, p);
}

int getdisk(void) {
    // Drives count from 0 here, so C: is 2.
    return 2;
}

int setdisk(int drive) {
    (void)drive;
    // The number of drives, A: to C:, whichever one was asked for.
    return 3;
}

int getcurdir(int drive, char* directory) {
    // Here drives count from 1, unlike getdisk: 0 is the current drive and 3 is C:.
    if (directory == NULL || (drive != 0 && drive != 3)) return -1;
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == NULL) return -1;
    // The leading slash is dropped, so "/home/me" gives "home/me"; the other slashes stay as the
    // system writes them.
    copy_part(directory, MAXDIR, cwd[0] == '/' ? cwd + 1 : cwd);
    return 0;
}

int BGI__mkdir_dos(const char* path) {
    if (path == NULL) return -1;
    // The parentheses keep a function-like macro called mkdir from expanding here. The umask still
    // trims the 0777.
    return (mkdir)(system_path(path).c_str(), 0777);
}

} // extern "C"
