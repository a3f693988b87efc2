// DOS file names for the system: fopen and the dir.h calls take them.
#include "dos_path.h"

#include <ctype.h>
#include <stdio.h>

#include <algorithm>

#include "tarnwick_classic.h"

namespace tw::classic {

std::string system_path(const char* dos) {
    std::string p(dos);
    const bool drive = p.size() >= 2 && p[1] == ':' && isalpha(static_cast<unsigned char>(p[0]));
    if (!drive && p.find('\\') == std::string::npos) return p; // the system's own name
    if (drive) p.erase(0, 2);
    std::replace(p.begin(), p.end(), '\\', '/');
    // The root of drive C: is the current directory, not the system's root.
    const size_t start = p.find_first_not_of('/');
    return start == std::string::npos ? (p.empty() ? "" : ".") : p.substr(start);
}

} // namespace tw::classic

extern "C" FILE* BGI__fopen(const char* name, const char* mode) {
    if (name == NULL) return (fopen)(name, mode);
    return (fopen)(tw::classic::system_path(name).c_str(), mode);
}
