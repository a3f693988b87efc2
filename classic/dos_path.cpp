// DOS file names for the system: fopen and the dir.h calls take them.
#include "dos_path.h"

#include <ctype.h>
#include <dirent.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "tarnwick_classic.h"

namespace tw::classic {

namespace {

bool has_drive(const std::string& p) {
    return p.size() >= 2 && p[1] == ':' && isalpha(static_cast<unsigned char>(p[0]));
}

// The entry of `folder` named `part` whatever its case; `part` itself when
// it is there as it is or not at all.
std::string existing_case(const std::string& folder, const std::string& part) {
    const std::string where = folder.empty() ? "." : folder;
    struct stat st;
    if (lstat((where + "/" + part).c_str(), &st) == 0) return part;
    DIR* dir = opendir(where.c_str());
    if (dir == NULL) return part;
    std::string found = part;
    while (const struct dirent* e = readdir(dir))
        if (strcasecmp(e->d_name, part.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    closedir(dir);
    return found;
}

} // namespace

std::string system_path(const char* dos) {
    std::string p(dos);
    const bool drive = has_drive(p);
    if (!drive && p.find('\\') == std::string::npos) return p; // the system's own name
    if (drive) p.erase(0, 2);
    std::replace(p.begin(), p.end(), '\\', '/');
    // The root of drive C: is the current directory, not the system's root;
    // ".." there stays there.
    std::vector<std::string> parts;
    for (size_t at = 0; at <= p.size();) {
        const size_t slash = std::min(p.find('/', at), p.size());
        const std::string part = p.substr(at, slash - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    if (parts.empty()) return p.empty() ? "" : ".";
    std::string path;
    for (const std::string& part : parts)
        path += (path.empty() ? "" : "/") + existing_case(path, part);
    return path;
}

DosDevice dos_device(const char* name) {
    std::string p(name);
    if (!has_drive(p) && p.find('\\') == std::string::npos && p.find('/') != std::string::npos)
        return DosDevice::None; // a path of the system's own
    const size_t slash = p.find_last_of("\\/:");
    std::string base = slash == std::string::npos ? p : p.substr(slash + 1);
    base = base.substr(0, base.find('.'));
    if (strcasecmp(base.c_str(), "NUL") == 0) return DosDevice::Nul;
    if (strcasecmp(base.c_str(), "CON") == 0) return DosDevice::Con;
    if (strcasecmp(base.c_str(), "PRN") == 0 || strcasecmp(base.c_str(), "LPT1") == 0)
        return DosDevice::Prn;
    return DosDevice::None;
}

} // namespace tw::classic

namespace {

// Whether the default printer takes jobs: lp is there and lpstat names a
// default destination.
bool default_printer(std::string* why) {
    FILE* p = popen("lpstat -d 2>&1", "r");
    if (p == NULL) {
        *why = "lpstat cannot be run";
        return false;
    }
    char line[256] = "";
    const bool got = fgets(line, sizeof line, p) != NULL;
    const int status = pclose(p);
    std::string text(got ? line : "");
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (status != 0 || text.find("system default destination:") == std::string::npos) {
        *why = status == 127 || (WIFEXITED(status) && WEXITSTATUS(status) == 127)
                   ? std::string("no printing commands (lp, lpstat) are installed")
               : text.empty() ? std::string("no default printer is set")
                              : text;
        return false;
    }
    return true;
}

// PRN: what is written goes to the default printer as one job when the file
// is closed; without one the open fails and says why.
FILE* open_printer(const char* mode) {
    std::string why;
    if (mode[0] != 'w' && mode[0] != 'a') {
        why = "the printer cannot be read";
    } else if (default_printer(&why)) {
        if (FILE* f = popen("lp -s -t DOS", "w")) return f;
        why = "lp cannot be run";
    }
    fprintf(stderr, "tarnwick: cannot print to PRN: %s\n", why.c_str());
    fflush(stderr);
    errno = ENODEV;
    return NULL;
}

// CON: the console, as the program's own input or output.
FILE* open_console(const char* mode) {
    const bool reads = mode[0] == 'r' && strchr(mode, '+') == NULL;
    const int fd = dup(reads ? 0 : 1);
    return fd < 0 ? NULL : fdopen(fd, mode);
}

} // namespace

// The graphics library's files (pictures, BMP files) take DOS names too.
extern "C" TW_API size_t BGI__SystemFileName(const char* name, char* out, size_t size) {
    const std::string path = tw::classic::system_path(name);
    if (size > 0) {
        const size_t n = std::min(path.size(), size - 1);
        memcpy(out, path.data(), n);
        out[n] = '\0';
    }
    return path.size();
}

extern "C" FILE* BGI__fopen(const char* name, const char* mode) {
    if (name == NULL || mode == NULL) return (fopen)(name, mode);
    switch (tw::classic::dos_device(name)) {
    case tw::classic::DosDevice::Nul:
        return (fopen)("/dev/null", mode);
    case tw::classic::DosDevice::Con:
        return open_console(mode);
    case tw::classic::DosDevice::Prn:
        return open_printer(mode);
    case tw::classic::DosDevice::None:
        break;
    }
    return (fopen)(tw::classic::system_path(name).c_str(), mode);
}
