// DOS file names as the system names them.
#pragma once

#include <string>

namespace tw::classic {

// '/' for each '\\' and the drive letter dropped: "C:DATA\\A.DAT" is
// "DATA/A.DAT" (and "C:\\TC" "/TC").
std::string system_path(const char* dos);

} // namespace tw::classic
