// Turbo C++'s scope of a variable declared in a for statement's header: the
// block around the loop, not the loop alone.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bgi {

// A for statement whose declaration the program uses after the loop: the
// offsets of its "for" and of the ';' that ends the declaration.
struct OldScopeFor {
    size_t for_at = 0, semicolon_at = 0;
};

// The for statements of `tokens` (with their offsets in the text) whose
// variables are used after the loop in the same block, not declared again,
// and not declared before the loop there: written for Turbo C++, they need
// the declaration moved before the loop ("int i = 0; for (; ...").
std::vector<OldScopeFor> old_scope_fors(const std::vector<std::string>& tokens,
                                        const std::vector<size_t>& token_at);

// Moves the declaration of one of them in `text` (whose offsets it holds):
// "for (int i = 0; i < n; ++i)" becomes "int i = 0; for (; i < n; ++i)",
// lines kept.
void move_for_declaration(std::string* text, const OldScopeFor& f);

} // namespace bgi
