// Which language a source file is in: from its name when that tells, from
// its text otherwise.
#pragma once

#include <string>

namespace bgi {

enum class Language { None, C, Cpp };

// C for .c and .C, C++ for .cpp .cc .cxx .c++ (any case); None otherwise.
Language language_of_name(const std::string& path);

// Whether the name is that of a file the linker takes or a header, never
// read as a program.
bool linker_or_header_name(const std::string& path);

// The language of a text that reads as a C or C++ program (it has an
// include directive or a main function): C++ when it uses C++'s own
// headers or words, else C. None for a text that is no program (binary
// data, prose, ...).
Language language_of_text(const std::string& text);

} // namespace bgi
