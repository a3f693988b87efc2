/*
 * Asks the system layer for the name with room for 256 characters, and again at the returned
 * length when that is longer.
 */
#include "image/program_file_name.h"

#include <stddef.h>

#include "graphics.h"

std::string BGI__ProgramFileName(const char* name) {
    if (name == NULL) return std::string();
    if (!BGI__SystemFileName) return name;
    std::string path(256, '\0');
    size_t n = BGI__SystemFileName(name, &path[0], path.size() + 1);
    if (n > path.size()) {
        path.assign(n, '\0');
        n = BGI__SystemFileName(name, &path[0], path.size() + 1);
    }
    path.resize(n);
    return path;
}
