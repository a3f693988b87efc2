// bgi: builds and runs classic graphics.h programs unchanged.
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "display_choice.h"
#include "headless_run.h"
#include "include_map.h"
#include "library_copies.h"
#include "layout.h"
#include "process.h"
#include "source_language.h"
#include "source_scan.h"
#include "web_serve.h"
#include "web_site.h"
#include "windows_options.h"

namespace fs = std::filesystem;

namespace {

const char help[] =
    "Usage: bgi run SOURCE... [OPTION...] [-- ARGUMENT...]   build a graphics.h program and run "
    "it\n"
    "       bgi build SOURCE... [-o OUTPUT] [OPTION...]      build it (OUTPUT: the first SOURCE's "
    "stem)\n"
    "       bgi run --headless SOURCE...|PROGRAM [OPTION...] no display, no person: bgi --help "
    "headless\n"
    "       bgi web SOURCE... [-o FOLDER] [OPTION...]        a web page of it: bgi --help web\n"
    ".c and .C files are C (gnu11), .cpp .cc .cxx C++ (gnu++14), others as their text reads. "
    "Includes\n"
    "are found whatever their case; conio.h, dos.h, windows.h, mmsystem.h, iostream.h ... are "
    "provided,\n"
    "void main() is accepted. OPTIONs go to the compiler, but for those of Windows builds "
    "(-lbgi ...).\n"
    "--dos or --windows: the display; by default Turbo C programs get DOS's, the others "
    "Windows'.\n";

const char web_help[] =
    "bgi web SOURCE... [-o FOLDER] [--assets DIR] [--serve [--port N]] [OPTION...]\n"
    "builds the program for the browser (emcc, with the library's build-web) into FOLDER "
    "(default:\n"
    "the first SOURCE's stem + -web), a site any static web host serves: index.html with the\n"
    "program's windows and console, and a service worker (isolation.js) that gives the page the\n"
    "cross-origin isolation its threads need where the host sends no such headers. DIR's files "
    "are\n"
    "the program's own, in its current folder. --serve then serves it.\n"
    "bgi web --serve [FOLDER] [--port N]   serves FOLDER (default .) on 127.0.0.1, port 8000 or "
    "the\n"
    "next free one (0: any), with those headers, and prints its address.\n";

const char headless_help[] =
    "bgi run --headless SOURCE...|PROGRAM [OPTION...] [-- ARGUMENT...]\n"
    "runs the program on the headless screen (no display, no person) and reports on stdout its\n"
    "status, time, windows, message boxes, console output and pictures. Input, in the order "
    "given:\n"
    "  --keys \"TEXT\"      keys by character or name (Enter Esc Space Tab Backspace Up Down Left\n"
    "                     Right Home End PgUp PgDn Insert Delete F1-F12), text:WORD, wait:MS\n"
    "  --click X,Y[,B]    a click (B: left, right or middle)   --move X,Y   the mouse moved\n"
    "  --stdin FILE       the program's standard input (else none)\n"
    "  --shot SECONDS:FILE.png, --shot end:FILE.png   the window as shown then (repeatable)\n"
    "  --compare REF.png[,PIXELS|,PERCENT%]   after a --shot: pixels that differ, allowed so many\n"
    "  --timeout SECONDS  the program is stopped then (default 10)\n"
    "Exit status: 1 not built, 2 bad options, 3 a comparison failed, 124 stopped at the timeout,\n"
    "else the program's own (128+N after signal N).\n";

struct Source {
    std::string path;
    bool is_c = false;
    bgi::SourceFacts facts;
    std::string text;
    // Compiled from a copy beside the mirror of its folder's headers
    // (library_copies.h); empty when its folder has no library's copy.
    std::string mirror;
};

struct Request {
    bool run = false;
    bool web = false;   // bgi web
    std::string assets; // --assets
    bool serve = false; // --serve
    int port = 8000;    // --port
    std::vector<Source> sources;
    std::string output;
    std::vector<std::string> options;              // for the compiler
    std::vector<std::string> user_dirs;            // -I of the options
    std::vector<std::string> program_args;         // after --
    bgi::Display display = bgi::Display::Unchosen; // --dos, --windows
};

int fail(const std::string& message, int code) {
    std::fprintf(stderr, "bgi: %s\n", message.c_str());
    return code;
}

bool read_text(const std::string& path, std::string* text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// The compiler of a language: $CC or $CXX (split at spaces), else gcc/g++;
// for the browser emcc/em++.
std::vector<std::string> compiler(bool c, bool web = false) {
    if (web) return {c ? "emcc" : "em++"};
    const char* env = std::getenv(c ? "CC" : "CXX");
    std::vector<std::string> words;
    if (env != nullptr) {
        std::stringstream s(env);
        std::string w;
        while (s >> w)
            words.push_back(w);
    }
    if (words.empty()) words.push_back(c ? "gcc" : "g++");
    return words;
}

// Owns a fresh folder for wrappers, objects and the program of a run, and removes it with its
// contents on destruction. The path is empty when the folder could not be made, so callers have to
// test it first.
class TempDir {
  public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/bgi-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so the pattern holds the real name afterwards.
        if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Flags that make one source build as a classic program.
std::vector<std::string> source_flags(const Source& s, const bgi::Layout& layout, bool dos) {
    const fs::path classic(layout.classic_dir);
    std::vector<std::string> f = {"-x", s.is_c ? "c" : "c++",
                                  s.is_c ? "-std=gnu11" : "-std=gnu++14", "-DBGI__BUILT_BY_BGI"};
    if (dos) f.push_back("-DTARNWICK_DOS_DISPLAY");
    // index and rindex are names of the program's own there.
    if (s.is_c) f.insert(f.end(), {"-fno-builtin-index", "-fno-builtin-rindex"});
    // Turbo C++ took char patterns written as {0xAA, ...}.
    if (!s.is_c) f.insert(f.end(), {"-fpermissive", "-Wno-narrowing"});
    // And string literals as char *, which the DOS display lets it write.
    if (!s.is_c && dos) f.push_back("-Wno-write-strings");
    // Turbo C's stdlib.h gave C programs max and min.
    if (s.is_c && s.facts.uses_min_max) {
        f.push_back("-include");
        f.push_back((classic / "tarnwick_min_max.h").string());
    }
    if (s.facts.includes_math) {
        f.push_back("-include");
        f.push_back((classic / "tarnwick_math.h").string());
    }
    for (const std::string& name : s.facts.own_library_names)
        f.push_back("-DBGI__OWN_" + name);
    f.push_back("-include");
    f.push_back((classic / "tarnwick_classic.h").string());
    if (s.facts.uses_windows_names) {
        f.push_back("-include");
        f.push_back((classic / "windows.h").string());
    }
    if (s.facts.uses_pointer_sizes) {
        for (const char* d : {"-Dfar=", "-Dnear=", "-Dhuge="})
            f.push_back(d);
    }
    // A void main, Turbo C++'s for scope or a source beside another
    // library's graphics.h is compiled from a copy (see compiled_file); its
    // own folder's files stay next in the search.
    if (s.facts.void_main != bgi::VoidMain::None || !s.mirror.empty() ||
        (dos && !s.is_c && !s.facts.old_scope_fors.empty())) {
        const std::string dir = fs::path(s.path).parent_path().string();
        f.push_back("-iquote");
        f.push_back(dir.empty() ? "." : dir);
    }
    return f;
}

// The file the compiler reads for a source: for a void main, a copy in
// `folder` where it reads "int  main" and its bare returns "return 0;",
// with the source's own name and lines, so that messages name the program's
// main and point at its lines; beside another library's graphics.h, a copy
// in its mirror; a C++ program for Turbo C++ (`dos`) that uses a for
// statement's variable after the loop, a copy with the declaration before
// the loop; else the source itself. Empty on failure.
std::string compiled_file(const Source& s, std::string folder, bool dos) {
    const bool void_main = s.facts.void_main != bgi::VoidMain::None;
    const bool old_fors = dos && !s.is_c && !s.facts.old_scope_fors.empty();
    if (!void_main && !old_fors && s.mirror.empty()) return s.path;
    if (!s.mirror.empty()) folder = s.mirror;
    std::string text = s.text;
    // The edits from the end of the text back, each at its own offset.
    std::vector<std::pair<size_t, std::function<void()>>> edits;
    if (void_main) {
        for (size_t at : s.facts.main_bare_returns)
            edits.emplace_back(at, [&text, at] { text.replace(at, 6, "return 0"); });
        edits.emplace_back(s.facts.void_main_at,
                           [&text, &s] { text.replace(s.facts.void_main_at, 4, "int "); });
    }
    if (old_fors)
        for (const bgi::OldScopeFor& f : s.facts.old_scope_fors)
            edits.emplace_back(f.for_at, [&text, f] { bgi::move_for_declaration(&text, f); });
    std::sort(edits.begin(), edits.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& edit : edits)
        edit.second();
    std::string quoted;
    for (char c : s.path) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string copy = folder + "/" + fs::path(s.path).filename().string();
    std::ofstream out(copy, std::ios::binary);
    out << "#line 1 \"" << quoted << "\"\n" << text;
    out.close();
    return out ? copy : std::string();
}

// Runs one compiler command to its end. Only a normal exit with code 0 is success; death by a
// signal counts as failure.
bool run_compiler(const std::vector<std::string>& argv) {
    const bgi::Outcome out = bgi::wait_for(bgi::start(argv));
    if (!out.started) std::fprintf(stderr, "bgi: cannot start %s\n", argv[0].c_str());
    return out.started && out.exited && out.code == 0;
}

// Compiles and links the request into `executable`; for the browser with
// the flags and libraries of its build.
bool build(Request r, const bgi::Layout& layout, const std::string& temp,
           const std::string& executable, const bgi::WebBuild* web = nullptr) {
    for (size_t i = 0; i < r.sources.size(); ++i) {
        Source& s = r.sources[i];
        const std::string dir = fs::path(s.path).parent_path().string();
        const std::string mirror = temp + "/mirror" + std::to_string(i);
        if (bgi::mirror_library_copies(dir.empty() ? "." : dir, s.facts.includes, layout.graphics_h,
                                       mirror))
            s.mirror = mirror;
    }
    std::vector<std::string> paths;
    std::vector<const bgi::SourceFacts*> facts;
    for (const Source& s : r.sources) {
        paths.push_back(s.path);
        facts.push_back(&s.facts);
    }
    const bgi::DisplayChoice display = bgi::choose_display(paths, facts, r.display);
    if (!display.line.empty()) std::fprintf(stderr, "%s\n", display.line.c_str());
    const bool dos = display.display == bgi::Display::Dos;
    bgi::IncludeSearch search;
    search.user_dirs = r.user_dirs;
    search.our_dirs = layout.include_dirs;
    search.system_dirs = {"/usr/local/include", "/usr/include/" TW_BGI_MULTIARCH, "/usr/include"};
    search.graphics_h = layout.graphics_h;
    const std::string aliases = temp + "/include";
    const bool have_aliases = bgi::map_includes(paths, search, aliases);

    std::vector<std::string> common = layout.flags;
    for (const std::string& d : layout.include_dirs)
        common.push_back("-I" + d);
    if (have_aliases) common.push_back("-I" + aliases);
    std::vector<std::string> link = layout.flags;
    if (web) {
        common.insert(common.end(), web->compile.begin(), web->compile.end());
        link = web->compile;
        link.insert(link.end(), web->link.begin(), web->link.end());
        std::vector<std::string> texts;
        for (const Source& s : r.sources)
            texts.push_back(s.text);
        link.push_back("-sPTHREAD_POOL_SIZE=" + std::to_string(bgi::thread_pool_size(texts)));
        // Files the program reads, in its current folder.
        if (!r.assets.empty()) link.insert(link.end(), {"--preload-file", r.assets + "@/"});
    } else {
        for (const std::string& d : layout.lib_dirs) {
            link.push_back("-L" + d);
            link.push_back("-Wl,-rpath," + d);
        }
        for (const char* l : {"-ltarnwick-classic", "-ltarnwick", "-lm", "-lpthread"})
            link.push_back(l);
    }
    const bool for_web = web != nullptr;

    bool any_cpp = false;
    for (const Source& s : r.sources)
        any_cpp |= !s.is_c;
    std::vector<std::string> driver = compiler(!any_cpp, for_web);

    std::vector<std::string> objects;
    // emcc takes a source's language from its name whatever -x says when
    // it also links: it compiles every source on its own.
    if (r.sources.size() > 1 || for_web) {
        // Each source on its own, all at once, then one link.
        std::vector<bgi::Child> children;
        for (size_t i = 0; i < r.sources.size(); ++i) {
            const Source& s = r.sources[i];
            std::vector<std::string> argv = compiler(s.is_c, for_web);
            argv.insert(argv.end(), common.begin(), common.end());
            argv.insert(argv.end(), r.options.begin(), r.options.end());
            const std::vector<std::string> own = source_flags(s, layout, dos);
            argv.insert(argv.end(), own.begin(), own.end());
            objects.push_back(temp + "/" + std::to_string(i) + ".o");
            const std::string file = compiled_file(s, temp + "/source" + std::to_string(i), dos);
            if (file.empty()) return false;
            argv.insert(argv.end(), {"-c", file, "-o", objects.back()});
            children.push_back(bgi::start(argv));
            if (children.back().pid < 0)
                std::fprintf(stderr, "bgi: cannot start %s\n", argv[0].c_str());
        }
        bool ok = true;
        for (const bgi::Child& c : children) {
            const bgi::Outcome out = bgi::wait_for(c);
            ok = ok && out.started && out.exited && out.code == 0;
        }
        if (!ok) return false;
        std::vector<std::string> argv = driver;
        argv.insert(argv.end(), objects.begin(), objects.end());
        argv.insert(argv.end(), r.options.begin(), r.options.end());
        argv.insert(argv.end(), {"-o", executable});
        argv.insert(argv.end(), link.begin(), link.end());
        return run_compiler(argv);
    }
    const Source& s = r.sources.front();
    std::vector<std::string> argv = compiler(s.is_c, for_web);
    argv.insert(argv.end(), common.begin(), common.end());
    const std::vector<std::string> own = source_flags(s, layout, dos);
    argv.insert(argv.end(), own.begin(), own.end());
    const std::string file = compiled_file(s, temp + "/source", dos);
    if (file.empty()) return false;
    argv.push_back(file);
    argv.insert(argv.end(), {"-x", "none"});
    argv.insert(argv.end(), r.options.begin(), r.options.end());
    argv.insert(argv.end(), {"-o", executable});
    argv.insert(argv.end(), link.begin(), link.end());
    return run_compiler(argv);
}

// A file of the command line: a source (its language from its name, else
// from its text, said in one line) or a file for the linker. A file without
// an extension must be a program. False, with a message and exit code, on
// error.
bool take_file(const std::string& a, Request* r, int* code) {
    bgi::Language language = bgi::language_of_name(a);
    const bool named = language != bgi::Language::None;
    std::string text;
    const bool readable = fs::is_regular_file(a) && read_text(a, &text);
    if (!named && !bgi::linker_or_header_name(a) && readable) {
        language = bgi::language_of_text(text);
        const bool bare = fs::path(a).extension().empty();
        if (language == bgi::Language::None && bare)
            return (*code = fail(a + ": not a C or C++ program", 2)), false;
        if (language != bgi::Language::None)
            std::fprintf(stderr, "bgi: %s: building it as %s, as its text reads\n", a.c_str(),
                         language == bgi::Language::C ? "C" : "C++");
    }
    if (language == bgi::Language::None) {
        // Objects, libraries and other files for the linker.
        if (!fs::exists(a)) return (*code = fail(a + ": no such file", 2)), false;
        r->options.push_back(a);
        return true;
    }
    if (!readable) return (*code = fail(a + ": no such file", 2)), false;
    Source s;
    s.path = a;
    s.is_c = language == bgi::Language::C;
    s.facts = bgi::scan_source(text);
    s.text = std::move(text);
    r->sources.push_back(std::move(s));
    return true;
}

// Parses the command line; a message and exit code on error.
bool parse(int argc, char** argv, Request* r, int* code) {
    const std::string command = argv[1];
    r->run = command == "run";
    r->web = command == "web";
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--" && r->run) {
            r->program_args.assign(argv + i + 1, argv + argc);
            break;
        }
        if (a == "-o" && !r->run) {
            if (i + 1 >= argc) return (*code = fail("-o needs a file name", 2)), false;
            r->output = argv[++i];
        } else if (r->web && a == "--assets") {
            if (i + 1 >= argc) return (*code = fail("--assets needs a folder", 2)), false;
            r->assets = argv[++i];
            std::error_code ec;
            if (!fs::is_directory(r->assets, ec))
                return (*code = fail("--assets " + r->assets + ": no such folder", 2)), false;
        } else if (r->web && a == "--serve") {
            r->serve = true;
        } else if (r->web && a == "--port") {
            char* end = nullptr;
            const long port = i + 1 < argc ? std::strtol(argv[i + 1], &end, 10) : -1;
            if (i + 1 >= argc || *end != '\0' || port < 0 || port > 65535)
                return (*code = fail("--port needs a number from 0 to 65535", 2)), false;
            r->port = static_cast<int>(port);
            ++i;
        } else if (a == "--dos" || a == "--windows") {
            r->display = a == "--dos" ? bgi::Display::Dos : bgi::Display::Windows;
        } else if (bgi::provided_here(a)) {
            continue;
        } else if (!a.empty() && a[0] == '-') {
            r->options.push_back(a);
            if (a.compare(0, 2, "-I") == 0 && a.size() > 2) r->user_dirs.push_back(a.substr(2));
            if (a == "-I" && i + 1 < argc) {
                r->options.push_back(argv[++i]);
                r->user_dirs.push_back(argv[i]);
            }
        } else if (!take_file(a, r, code)) {
            return false;
        }
    }
    if (r->sources.empty()) {
        // "-dash.c" was taken for an option of the compiler.
        for (const std::string& o : r->options)
            if (o.size() > 1 && o[0] == '-' && bgi::language_of_name(o) != bgi::Language::None)
                return (*code = fail(
                            o + " was taken for an option, not a source file; name it ./" + o, 2)),
                       false;
        return (*code = fail("no source file (.c or .cpp) given; see bgi --help", 2)), false;
    }
    return true;
}

// Turns the program's outcome into bgi's own exit code, following the shell: 127 when it could not
// start, its own code after a normal exit, and 128 plus the signal number after a crash, so
// SIGSEGV (11) gives 139.
int report_run(const bgi::Outcome& out, const std::string& name) {
    if (!out.started) return fail("cannot start " + name, 127);
    if (out.exited) return out.code;
    std::fprintf(stderr, "bgi: %s crashed: %s\n", name.c_str(), strsignal(out.code));
    return 128 + out.code;
}

// bgi web: builds the program for the browser into a site folder, and
// serves it with --serve; bgi web --serve [FOLDER] serves a site built
// before.
int web_command(int argc, char** argv) {
    bool sources = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--port" || a == "-o" || a == "--assets")
            ++i;
        else if (a[0] != '-')
            sources |= bgi::language_of_name(a) != bgi::Language::None;
    }
    if (!sources) {
        // Only a folder to serve, if anything.
        std::string folder = ".";
        Request r;
        r.web = true;
        bool serve = false;
        for (int i = 2; i < argc; ++i) {
            const std::string a = argv[i];
            if (a == "--serve") {
                serve = true;
            } else if (a == "--port" && i + 1 < argc) {
                char* end = nullptr;
                const long port = std::strtol(argv[++i], &end, 10);
                if (*end != '\0' || port < 0 || port > 65535)
                    return fail("--port needs a number from 0 to 65535", 2);
                r.port = static_cast<int>(port);
            } else if (a[0] != '-') {
                folder = a;
            } else {
                return fail("no source file (.c or .cpp) given; see bgi --help", 2);
            }
        }
        if (!serve) return fail("no source file (.c or .cpp) given; see bgi --help", 2);
        return bgi::serve_site(folder, r.port);
    }
    Request r;
    int code = 0;
    if (!parse(argc, argv, &r, &code)) return code;
    const bgi::Layout layout = bgi::find_layout();
    if (layout.graphics_h.empty()) return fail("graphics.h not found beside the bgi command", 2);
    bgi::WebBuild web;
    std::string error;
    if (!bgi::read_web_build(layout.web_build, &web, &error)) return fail(error, 2);
    // Debian's emcc runs node with modules of Debian's (acorn), which a node
    // of another origin does not look for by itself.
    setenv("NODE_PATH", "/usr/share/nodejs", 0);
    TempDir temp;
    if (temp.path().empty()) return fail("cannot make a temporary folder", 1);
    const fs::path first = r.sources.front().path;
    const std::string stem = first.stem().string();
    const std::string site = r.output.empty() ? stem + "-web" : r.output;
    const std::string built = temp.path() + "/site";
    std::error_code ec;
    fs::create_directories(built, ec);
    if (!build(r, layout, temp.path(), built + "/" + stem + ".js", &web))
        return fail("build failed", 1);
    if (!bgi::make_site(built, stem, stem, web.page_dir, web.fonts_dir, site, &error))
        return fail(error, 1);
    std::fprintf(stderr, "bgi: %s: the site of %s (open index.html through a web server)\n",
                 site.c_str(), first.filename().c_str());
    return r.serve ? bgi::serve_site(site, r.port) : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && !strcmp(argv[1], "--help") && !strcmp(argv[2], "headless")) {
        std::fputs(headless_help, stdout);
        return 0;
    }
    if (argc == 3 && !strcmp(argv[1], "--help") && !strcmp(argv[2], "web")) {
        std::fputs(web_help, stdout);
        return 0;
    }
    if (argc < 2 || !strcmp(argv[1], "--help") || !strcmp(argv[1], "-h")) {
        std::fputs(help, argc < 2 ? stderr : stdout);
        return argc < 2 ? 2 : 0;
    }
    if (!strcmp(argv[1], "web")) return web_command(argc, argv);
    if (strcmp(argv[1], "run") != 0 && strcmp(argv[1], "build") != 0)
        return fail(std::string("unknown command '") + argv[1] + "'; see bgi --help", 2);
    // The headless options are taken out first; the rest is as for bgi run.
    std::vector<std::string> words(argv + 2, argv + argc);
    bgi::HeadlessOptions headless;
    std::string error;
    if (!bgi::take_headless_options(&words, &headless, &error)) return fail(error, 2);
    if (headless.on && strcmp(argv[1], "run") != 0) return fail("--headless goes with bgi run", 2);
    words.insert(words.begin(), {argv[0], argv[1]});
    if (headless.on && words.size() > 2 && bgi::language_of_name(words[2]) == bgi::Language::None &&
        fs::is_regular_file(words[2]) && access(words[2].c_str(), X_OK) == 0) {
        // A program already built.
        TempDir temp;
        if (temp.path().empty()) return fail("cannot make a temporary folder", 1);
        std::vector<std::string> args = {words[2]};
        for (size_t i = 3; i < words.size(); ++i)
            if (words[i] != "--" || i != 3) args.push_back(words[i]);
        return bgi::run_headless(args, words[2], words[2], headless, temp.path());
    }
    std::vector<char*> kept;
    for (std::string& w : words)
        kept.push_back(w.data());
    argc = static_cast<int>(kept.size());
    argv = kept.data();
    Request r;
    int code = 0;
    if (!parse(argc, argv, &r, &code)) return code;
    const bgi::Layout layout = bgi::find_layout();
    if (layout.graphics_h.empty()) return fail("graphics.h not found beside the bgi command", 2);
    TempDir temp;
    if (temp.path().empty()) return fail("cannot make a temporary folder", 1);
    const fs::path first = r.sources.front().path;
    const std::string stem = first.stem().string();

    if (!r.run) {
        // A half-built program never lands at the output: the linker writes
        // a temporary name beside it, renamed when complete.
        // A source without an extension is not overwritten by its program.
        fs::path output = r.output.empty() ? fs::path(stem) : fs::path(r.output);
        if (r.output.empty() && first.extension().empty()) output += ".out";
        const fs::path folder = output.parent_path().empty() ? "." : output.parent_path();
        std::error_code folder_ec;
        if (!fs::is_directory(folder, folder_ec))
            return fail("cannot write " + output.string() + ": the folder " + folder.string() +
                            " does not exist",
                        1);
        const fs::path partial = output.parent_path() / ("." + output.filename().string() +
                                                         ".bgi-" + std::to_string(getpid()));
        if (!build(r, layout, temp.path(), partial.string())) {
            std::error_code ec;
            fs::remove(partial, ec);
            return fail("build failed", 1);
        }
        std::error_code ec;
        fs::rename(partial, output, ec);
        if (ec) {
            fs::remove(partial, ec);
            return fail("cannot write " + output.string(), 1);
        }
        return 0;
    }

    const std::string executable = temp.path() + "/" + stem;
    if (!build(r, layout, temp.path(), executable)) {
        fail("build failed", 1);
        return headless.on ? bgi::report_not_built(r.sources.front().path) : 1;
    }
    std::vector<std::string> args = {executable};
    args.insert(args.end(), r.program_args.begin(), r.program_args.end());
    if (headless.on)
        return bgi::run_headless(args, stem, r.sources.front().path, headless, temp.path());
    // Ctrl+C reaches the program; bgi stays to report and clean up.
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    bgi::Child child = bgi::start(args, stem);
    return report_run(bgi::wait_for(child), stem);
}
