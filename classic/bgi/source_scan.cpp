#include "source_scan.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace bgi {

namespace {

bool ident_start(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool ident_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The name of an include directive's line (from after "include").
bool parse_include(const std::string& line, Include* out) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    const char open = line[i];
    const char close = open == '<' ? '>' : open == '"' ? '"' : 0;
    if (close == 0) return false;
    const size_t end = line.find(close, i + 1);
    if (end == std::string::npos || end == i + 1) return false;
    out->angled = open == '<';
    out->name = line.substr(i + 1, end - i - 1);
    return true;
}

const std::set<std::string> windows_names = {
    "GetAsyncKeyState", "GetKeyState", "GetTickCount", "GetSystemMetrics",
    "GetCursorPos",     "Sleep",       "Beep",         "PlaySound",
    "PlaySoundA",       "MessageBox",  "MessageBoxA",  "POINT",
};

// The names tarnwick_classic.h adds to the standard library.
const std::set<std::string> turbo_names = {"random",  "randomize", "itoa",     "ltoa",   "ultoa",
                                           "gets",    "strupr",    "strlwr",   "strrev", "stricmp",
                                           "strcmpi", "strnicmp",  "strncmpi", "strset", "strnset"};

// Whether the token `tok` declares a name graphics.h has, which the program
// then keeps as its own: a special key's code (a macro there) declared as an
// enumerator or initialised constant, or mousex / mousey (functions there)
// as variables at file scope (`depth` counts braces and parentheses), where
// Turbo C mouse programs kept them.
bool own_graphics_name(const std::string& tok, const std::string& prev, const std::string& next,
                       const std::string& after_next, int depth, bool in_enum) {
    if (tok.compare(0, 4, "KEY_") == 0 && tok.size() > 4) {
        if (in_enum && (prev == "{" || prev == ",")) return true;
        return next == "=" && after_next != "=" && prev != "." && prev != ">";
    }
    if (tok == "mousex" || tok == "mousey") {
        static const std::set<std::string> types = {"int",   "short",  "unsigned", "long",
                                                    "char",  "signed", "float",    "double",
                                                    "const", "static", "volatile", ","};
        return depth == 0 && types.count(prev) &&
               (next == "," || next == ";" || next == "=" || next == "[");
    }
    return false;
}

void add_sign(std::vector<std::string>* signs, const std::string& sign) {
    if (std::find(signs->begin(), signs->end(), sign) == signs->end()) signs->push_back(sign);
}

// Turbo C's conio calls that the Windows toolchains' conio.h lacked, and its
// randomize.
const std::set<std::string> turbo_call_names = {"clrscr", "gotoxy", "textcolor", "textbackground",
                                                "randomize"};

// Names only the Windows library has, and its initwindow.
const std::set<std::string> windows_library_names = {"initwindow", "GetAsyncKeyState", "COLOR",
                                                     "swapbuffers", "readimagefile"};

// Whether tokens[t] ("initgraph") is called with a driver path: a string
// literal that is not empty as its third argument.
bool initgraph_with_path(const std::vector<std::string>& tokens, size_t t) {
    if (t + 1 >= tokens.size() || tokens[t + 1] != "(") return false;
    int depth = 0, commas = 0;
    for (size_t k = t + 1; k < tokens.size(); ++k) {
        const std::string& tok = tokens[k];
        if (tok == "(") ++depth;
        if (tok == ")" && --depth == 0) return false;
        if (tok == "," && depth == 1) ++commas;
        if (commas == 2 && depth == 1 && tok == "\"s") return true;
    }
    return false;
}

// Whether the parameter list opening at tokens[open] belongs to a function
// (a lambda's, or one named) rather than to if, while, for, switch or catch.
bool opens_function(const std::vector<std::string>& tokens, size_t open) {
    if (open == 0) return false;
    static const std::set<std::string> statements = {"if", "while", "for", "switch", "catch"};
    const std::string& before = tokens[open - 1];
    return before == "]" || (ident_start(before[0]) && !statements.count(before));
}

// Offsets of the `return;` statements in the body of the function whose
// parameter list opens at token `open`.
std::vector<size_t> bare_returns(const std::vector<std::string>& tokens,
                                 const std::vector<size_t>& token_at, size_t open) {
    std::vector<size_t> found;
    size_t t = open;
    for (int parens = 0; t < tokens.size(); ++t) {
        if (tokens[t] == "(") ++parens;
        if (tokens[t] == ")" && --parens == 0) break;
    }
    while (t < tokens.size() && tokens[t] != "{" && tokens[t] != ";")
        ++t;
    if (t >= tokens.size() || tokens[t] != "{") return found;
    // Functions inside main (a lambda, a local class's member) keep their
    // own returns: `nested` is the depth of the innermost one's body.
    std::vector<size_t> open_parens;
    int nested = 0;
    for (int depth = 0; t < tokens.size(); ++t) {
        const std::string& tok = tokens[t];
        if (tok == "(") open_parens.push_back(t);
        if (tok == ")" && !open_parens.empty()) {
            const size_t open_at = open_parens.back();
            open_parens.pop_back();
            if (t + 1 < tokens.size() && tokens[t + 1] == "{" && nested == 0 && depth > 0 &&
                opens_function(tokens, open_at))
                nested = depth + 1;
        }
        if (tok == "{") {
            ++depth;
            if (nested == 0 && depth > 1 && tokens[t - 1] == "]") nested = depth;
        }
        if (tok == "}") {
            if (depth == nested) nested = 0;
            if (--depth == 0) break;
        }
        if (tok == "return" && nested == 0 && t + 1 < tokens.size() && tokens[t + 1] == ";")
            found.push_back(token_at[t]);
    }
    return found;
}

} // namespace

SourceFacts scan_source(const std::string& text) {
    SourceFacts facts;
    std::vector<std::string> tokens;
    std::vector<size_t> token_at; // offset of each token in the text
    const size_t n = text.size();
    bool line_start = true;
    for (size_t i = 0; i < n;) {
        const char c = text[i];
        if (c == '\n') {
            line_start = true;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '"' || c == '\'') {
            token_at.push_back(i);
            const size_t start = ++i;
            while (i < n && text[i] != c && text[i] != '\n')
                i += text[i] == '\\' ? 2 : 1;
            // A literal is its quote, and "s" after it when it is not empty.
            tokens.push_back(i > start ? std::string(1, c) + "s" : std::string(1, c));
            ++i;
            line_start = false;
        } else if (c == '#' && line_start) {
            // A directive: only includes matter; the rest of the line is
            // skipped (with its continuations).
            size_t end = i;
            while (end < n && text[end] != '\n')
                end += text[end] == '\\' && end + 1 < n ? 2 : 1;
            const std::string line = text.substr(i + 1, end - i - 1);
            const size_t word = line.find_first_not_of(" \t");
            Include inc;
            if (word != std::string::npos && line.compare(word, 7, "include") == 0 &&
                parse_include(line.substr(word + 7), &inc)) {
                std::string base = inc.name.substr(inc.name.find_last_of("/\\") + 1);
                for (char& ch : base)
                    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                facts.includes_math |= base == "math.h" || base == "cmath";
                if (base == "dos.h" || base == "bios.h" || base == "alloc.h")
                    add_sign(&facts.dos_signs, base);
                if (base == "windows.h") add_sign(&facts.windows_signs, base);
                facts.includes.push_back(inc);
            }
            i = end;
        } else if (ident_start(c)) {
            size_t end = i;
            while (end < n && ident_char(text[end]))
                ++end;
            tokens.push_back(text.substr(i, end - i));
            token_at.push_back(i);
            i = end;
            line_start = false;
        } else {
            tokens.emplace_back(1, c);
            token_at.push_back(i);
            ++i;
            line_start = false;
        }
    }
    // A program that declares a Windows name itself (a Sleep of its own
    // for DOS) keeps its own and gets none of ours.
    static const std::set<std::string> return_types = {
        "void", "int", "unsigned", "long", "short", "char", "DWORD", "BOOL", "double", "float"};
    bool uses_windows = false, declares_windows = false, calls_min_max = false,
         declares_min_max = false;
    std::set<std::string> own_graphics_names;
    std::vector<std::string> turbo_calls, own_turbo_calls; // a function of its own is no sign
    int depth = 0, enum_depth = -1; // braces open; the depth of an enum's body
    int parens = 0;                 // parentheses open (a parameter list, say)
    bool enum_next = false;         // "enum" seen, its body not yet open
    for (size_t t = 0; t < tokens.size(); ++t) {
        const std::string& tok = tokens[t];
        const std::string next = t + 1 < tokens.size() ? tokens[t + 1] : "";
        const std::string prev = t > 0 ? tokens[t - 1] : "";
        if (tok == "enum") enum_next = true;
        if (tok == ";") enum_next = false;
        if (tok == "{") {
            ++depth;
            if (enum_next) enum_depth = depth;
            enum_next = false;
        }
        if (tok == "}") {
            if (depth == enum_depth) enum_depth = -1;
            --depth;
        }
        if (tok == "(") ++parens;
        if (tok == ")" && parens > 0) --parens;
        if (own_graphics_name(tok, prev, next, t + 2 < tokens.size() ? tokens[t + 2] : "",
                              depth + parens, depth == enum_depth))
            own_graphics_names.insert(tok);
        if (windows_names.count(tok) || tok.compare(0, 3, "VK_") == 0) uses_windows = true;
        // A declaration: a return type (or "type *") before the name and "(".
        const bool declared =
            next == "(" && t > 0 &&
            (return_types.count(tokens[t - 1]) ||
             (tokens[t - 1] == "*" && t > 1 && return_types.count(tokens[t - 2])));
        if (windows_names.count(tok) && declared) declares_windows = true;
        if (turbo_names.count(tok) && declared) facts.own_library_names.push_back(tok);
        if ((tok == "max" || tok == "min") && next == "(")
            (declared ? declares_min_max : calls_min_max) = true;
        if ((tok == "far" || tok == "near" || tok == "huge") &&
            (next == "*" || (!next.empty() && ident_start(next[0])))) {
            facts.uses_pointer_sizes = true;
            add_sign(&facts.dos_signs, tok);
        }
        if (windows_library_names.count(tok) && next == "(" && prev != "." && prev != ">")
            add_sign(&facts.windows_signs, tok);
        if (tok == "int86" && next == "(") add_sign(&facts.dos_signs, tok);
        if (turbo_call_names.count(tok) && next == "(" && prev != "." && prev != ">" && prev != ":")
            (declared ? own_turbo_calls : turbo_calls).push_back(tok);
        if (tok == "initgraph" && initgraph_with_path(tokens, t))
            add_sign(&facts.dos_signs, "a driver path");
        // Words a C program may well use as names count only where they
        // start C++'s own constructs.
        static const std::set<std::string> cpp_words = {"namespace", "template", "cout",   "cin",
                                                        "endl",      "operator", "virtual"};
        const std::string after_next = t + 2 < tokens.size() ? tokens[t + 2] : "";
        if (cpp_words.count(tok) || (tok == ":" && next == ":") ||
            (tok == "class" && !next.empty() && ident_start(next[0]) &&
             (after_next == "{" || after_next == ":")) ||
            ((tok == "public" || tok == "private") && next == ":" && after_next != ":"))
            facts.uses_cpp_words = true;
        if (tok == "main" && next == "(" && prev != "." && prev != ">") facts.defines_main = true;
        if (tok == "void" && next == "main" && t + 2 < tokens.size() && tokens[t + 2] == "(") {
            add_sign(&facts.dos_signs, "void main");
            const std::string a = t + 3 < tokens.size() ? tokens[t + 3] : "";
            const std::string b = t + 4 < tokens.size() ? tokens[t + 4] : "";
            facts.void_main =
                a == ")" || (a == "void" && b == ")") ? VoidMain::NoArguments : VoidMain::Arguments;
            facts.void_main_at = token_at[t];
            facts.main_bare_returns = bare_returns(tokens, token_at, t + 2);
        }
    }
    facts.own_library_names.insert(facts.own_library_names.end(), own_graphics_names.begin(),
                                   own_graphics_names.end());
    for (const std::string& name : turbo_calls)
        if (std::find(own_turbo_calls.begin(), own_turbo_calls.end(), name) ==
            own_turbo_calls.end())
            add_sign(&facts.dos_signs, name);
    facts.old_scope_fors = old_scope_fors(tokens, token_at);
    facts.uses_windows_names = uses_windows && !declares_windows;
    facts.uses_min_max = calls_min_max && !declares_min_max;
    return facts;
}

} // namespace bgi
