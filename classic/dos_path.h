// DOS file names as the system names them.
#pragma once

#include <string>

namespace tw::classic {

// A name with a drive letter or a '\\' is a DOS name: the drive dropped,
// '/' for each '\\', and the root of drive C: the current directory
// ("C:\\TC\\A.DAT" and "DATA\\A.DAT" are "TC/A.DAT" and "DATA/A.DAT"). Other
// names are the system's own and stay as they are.
std::string system_path(const char* dos);

} // namespace tw::classic
