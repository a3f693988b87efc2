// What the bgi command needs to know of a source file: its includes and the
// classic habits it relies on.
#pragma once

#include <string>
#include <vector>

#include "for_scope.h"

namespace bgi {

struct Include {
    bool angled = false; // <name> rather than "name"
    std::string name;    // as written
};

enum class VoidMain { None, NoArguments, Arguments };

struct SourceFacts {
    std::vector<Include> includes;
    VoidMain void_main = VoidMain::None;
    size_t void_main_at = 0;               // offset of that main's "void"
    std::vector<size_t> main_bare_returns; // offsets of its "return;"s
    bool uses_windows_names = false;       // GetAsyncKeyState, Sleep, VK_..., ...
    bool uses_pointer_sizes = false;       // far, near, huge as Turbo C keywords
    bool includes_math = false;            // math.h or cmath
    bool uses_min_max = false;             // calls max() or min() it does not declare
    bool defines_main = false;             // a main followed by its parameters
    bool uses_cpp_words = false;           // class, namespace, cout, ::, ...
    // Turbo C library names (itoa, random, ...) the program declares itself.
    std::vector<std::string> own_library_names;
    // Signs of a program written for Turbo C (void main, dos.h, far ...) and
    // of one written for the Windows library (initwindow, windows.h ...),
    // each named once, in the order found: which display the program gets.
    std::vector<std::string> dos_signs;
    std::vector<std::string> windows_signs;
    // For statements written for Turbo C++'s scope of their declarations.
    std::vector<OldScopeFor> old_scope_fors;
};

// Facts of a source text (comments and literals are skipped).
SourceFacts scan_source(const std::string& text);

} // namespace bgi
