// DOS file names as the system names them.
#pragma once

#include <string>

namespace tw::classic {

// A name with a drive letter or a '\\' is a DOS name: the drive dropped,
// '/' for each '\\', and the root of drive C: the current directory
// ("C:\\TC\\A.DAT" and "DATA\\A.DAT" are "TC/A.DAT" and "DATA/A.DAT"); ".."
// at the root stays at the root, as on DOS. Each part names the file or
// folder already there whatever its case ("DATA\\SCORES.DAT" finds
// data/Scores.dat); parts not there yet keep their case. Other names are
// the system's own and stay as they are.
std::string system_path(const char* dos);

// The DOS devices a name may stand for, in any folder and with any
// extension ("NUL", "c:\\tmp\\con.txt"), whatever its case.
enum class DosDevice { None, Nul, Con, Prn };
DosDevice dos_device(const char* name);

} // namespace tw::classic
