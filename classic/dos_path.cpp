// DOS file names for the system: fopen and the dir.h calls take them.
#include "dos_path.h"

#include <ctype.h>
#include <stdio.h>

#include <algorithm>

#include "tarnwick_classic.h"

namespace tw::classic {

std::string system_path(const char* dos) {
    std::string p(dos);
    if (p.size() >= 2 && p[1] == ':' && isalpha(static_cast<unsigned char>(p[0]))) p.erase(0, 2);
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

} // namespace tw::classic

extern "C" FILE* BGI__fopen(const char* name, const char* mode) {
    if (name == NULL) return (fopen)(name, mode);
    return (fopen)(tw::classic::system_path(name).c_str(), mode);
}
