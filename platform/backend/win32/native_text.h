// Windows-1252 text as the system's UTF-16 (for the shim's own files).
#pragma once

#include <string>

namespace tw::win32 {

std::wstring wide_from_cp1252(const char* text);

} // namespace tw::win32
