// Options of Windows builds of such programs that mean nothing here.
#pragma once

#include <string>

namespace bgi {

// True for the Windows system libraries a Windows build links (-lgdi32,
// -lcomdlg32, ...), which this library stands in for, for -lbgi, the name
// the library itself had there, for their archives named as files
// (lib/libbgi.a), and for -mwindows / -mconsole and the linker's
// -Wl,--subsystem,....
bool provided_here(const std::string& option);

} // namespace bgi
