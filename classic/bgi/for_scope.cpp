/*
 * Works on a token list to find for statements whose variables outlive the loop, then edits the
 * source text at the offsets found. The search reads the names from the header, finds where the
 * loop ends, and looks through the enclosing block before and after it. A loop is reported only if
 * a name is used afterwards and moving its declaration would not collide with another. The edit
 * relies on offsets that still fit the text.
 */
#include "for_scope.h"

#include <cctype>
#include <set>

namespace bgi {

namespace {

// A header must begin with one of these words to be considered, so a loop over a typedef or class
// type is left alone.
const std::set<std::string> type_words = {"int",  "unsigned", "signed", "long",     "short",
                                          "char", "float",    "double", "register", "const"};

bool name_token(const std::string& tok) {
    return !tok.empty() && (std::isalpha(static_cast<unsigned char>(tok[0])) || tok[0] == '_') &&
           !type_words.count(tok);
}

// The token matching the opening one at `open` ("(" or "{"), or the end.
size_t matching(const std::vector<std::string>& tokens, size_t open) {
    // Counts only the bracket kind found at the opening token. An unclosed one gives
    // tokens.size(), which callers must test before indexing.
    const std::string close = tokens[open] == "(" ? ")" : "}";
    int depth = 0;
    for (size_t k = open; k < tokens.size(); ++k) {
        if (tokens[k] == tokens[open]) ++depth;
        if (tokens[k] == close && --depth == 0) return k;
    }
    return tokens.size();
}

// Whether tokens[k] is a name declared there: after a type word, or "*"
// after one.
bool declared_at(const std::vector<std::string>& tokens, size_t k) {
    if (k == 0) return false;
    if (type_words.count(tokens[k - 1])) return true;
    // The word before the star decides: in "int * p" p is declared, in "a * b" b is not.
    return tokens[k - 1] == "*" && k > 1 && type_words.count(tokens[k - 2]);
}

bool member_or_scoped(const std::vector<std::string>& tokens, size_t k) {
    return k > 0 && (tokens[k - 1] == "." || tokens[k - 1] == ">" || tokens[k - 1] == ":");
}

} // namespace

std::vector<OldScopeFor> old_scope_fors(const std::vector<std::string>& tokens,
                                        const std::vector<size_t>& token_at) {
    std::vector<OldScopeFor> found;
    const size_t n = tokens.size();
    // The bounds keep tokens[t - 1] and tokens[t + 2] valid. A for that follows ")" or "else" is
    // passed over, since a declaration put before it would become the controlled statement itself.
    for (size_t t = 1; t + 2 < n; ++t) {
        // A for statement of its own in a block, with a declaration.
        const std::string& before = tokens[t - 1];
        if (tokens[t] != "for" || tokens[t + 1] != "(" ||
            (before != ";" && before != "{" && before != "}") || !type_words.count(tokens[t + 2]))
            continue;
        size_t k = t + 2;
        while (k < n && type_words.count(tokens[k]))
            ++k;
        std::vector<std::string> names;
        size_t semicolon = n;
        // Only depth 0 belongs to the declaration, so the comma in "int i = f(a, b);" starts no
        // new name. A header that closes before a semicolon, as in a range-based for, drops below
        // zero and is skipped.
        for (int depth = 0; k < n; ++k) {
            const std::string& tok = tokens[k];
            if (tok == "(" || tok == "[" || tok == "{") ++depth;
            if (tok == ")" || tok == "]" || tok == "}") --depth;
            if (depth < 0) break;
            if (depth == 0 && tok == ";") {
                semicolon = k;
                break;
            }
            const std::string& prev = tokens[k - 1];
            if (depth == 0 && name_token(tok) &&
                (type_words.count(prev) || prev == "," || prev == "*"))
                names.push_back(tok);
        }
        if (semicolon == n || names.empty()) continue;
        const size_t header_end = matching(tokens, t + 1);
        if (header_end + 1 >= n) continue;
        // The loop's last token.
        size_t loop_end = header_end + 1;
        if (tokens[loop_end] == "{") {
            loop_end = matching(tokens, loop_end);
        } else {
            // The body is a single statement here. Semicolons inside a nested for header sit at
            // depth 1 and do not end it.
            for (int depth = 0; loop_end < n; ++loop_end) {
                const std::string& tok = tokens[loop_end];
                if (tok == "(" || tok == "{") ++depth;
                if (tok == ")" || tok == "}") --depth;
                if (depth == 0 && tok == ";") break;
            }
        }
        bool needed = false, clash = false;
        // Two loops in a row that both declare i are left as they are: the first meets the
        // second's declaration after it, the second meets the first's before it.
        for (const std::string& name : names) {
            // Declared before the loop in its block: moving it would clash.
            for (size_t b = t, depth = 0; b-- > 0;) {
                if (tokens[b] == "}") ++depth;
                // An opening brace at depth 0 is the start of the enclosing block, so the search
                // stops there; blocks already closed are stepped over.
                if (tokens[b] == "{" && depth-- == 0) break;
                if (depth == 0 && tokens[b] == name && declared_at(tokens, b)) clash = true;
            }
            // Its first mention after the loop in the block: a use, or a
            // declaration of its own (a program of standard C++).
            for (size_t a = loop_end + 1, depth = 0; a < n; ++a) {
                if (tokens[a] == "{") ++depth;
                if (tokens[a] == "}" && depth-- == 0) break;
                if (tokens[a] != name || member_or_scoped(tokens, a)) continue;
                if (declared_at(tokens, a))
                    clash = true;
                else
                    needed = true;
                break;
            }
        }
        // The declaration moves as a whole, so a clash on one name rules out the statement even if
        // another name needs the move.
        if (needed && !clash) found.push_back({token_at[t], token_at[semicolon]});
    }
    return found;
}

// With "for (int i = 0;" at offset 0 the bracket is at 4 and the semicolon at 14, so the 9
// characters between are the declaration. The text grows by 2 here, which shifts later offsets;
// several loops in one text have to be moved from the last to the first.
void move_for_declaration(std::string* text, const OldScopeFor& f) {
    const size_t open = text->find('(', f.for_at);
    if (open == std::string::npos || open > f.semicolon_at) return;
    const std::string declaration = text->substr(open + 1, f.semicolon_at - open - 1);
    text->replace(f.for_at, f.semicolon_at + 1 - f.for_at, declaration + "; for (;");
}

} // namespace bgi
