// The bgi command: languages, classic habits, includes in any case, and
// plain failures that never leave a half-built program.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the bgi command as a user would from a shell and checks its exit status, its messages and
// the files it leaves. The Bgi fixture gives a test an empty folder, write() puts small C and C++
// sources into it, and bgi() runs a command line there and hands back a Result. Most sources work
// out their own verdict and tell it through their status or a printed line. The prompt test builds
// with bgi but starts the programs itself over pipes, because it must see output before they end.
struct Result {
    int code = -1;
    std::string output; // stdout and stderr
};

// Owns the test's folder from SetUp to TearDown. File names given to write() and bgi() are
// relative to it, since the command changes into it first.
class Bgi : public ::testing::Test {
  protected:
    void SetUp() override {
        // One folder per test and process: builds of several runs never meet.
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ = fs::path(::testing::TempDir()) / ("bgi-" + test + "-" + std::to_string(getpid()));
        // A folder left by an earlier process with the same id would mix its files into this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // GoogleTest calls this after a failed ASSERT too, so the sources of a failing test are gone
    // afterwards; the messages carry the output for that reason.
    void TearDown() override { fs::remove_all(dir_); }

    // Makes parent folders for names such as sub/data.h and replaces a file that exists. The
    // temporary stream closes at the end of its statement, so the text is on disk before bgi is
    // run.
    fs::path write(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }

    // Runs bgi with `args` (already quoted for the shell) in the folder.
    Result bgi(const std::string& args) {
        // LC_ALL=C keeps the compiler's messages in English with plain quotes, which the expected
        // texts rely on. The two settings apply to bgi itself, not to a command that args adds
        // after &&. Likewise the final redirection belongs to the last command of such a chain, so
        // an earlier one needs its own.
        const std::string command =
            "cd '" + dir_.string() + "' && DISPLAY= LC_ALL=C '" TW_BGI_PATH "' " + args + " 2>&1";
        Result r;
        FILE* p = popen(command.c_str(), "r");
        char buf[4096];
        size_t n;
        // Read to the end before pclose, which closes the pipe and would cut off a program still
        // writing.
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.output.append(buf, n);
        const int status = pclose(p);
        // This is the status of the shell, which passes on that of the last command it ran. A
        // shell killed by a signal gives -1, which no test expects.
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

    fs::path dir_;
};

TEST_F(Bgi, RunsClassicMainsInBothLanguages) {
    // The options in args follow the source name. For c.CPP, "-- x" gives argc 2 and argv[1] "x",
    // so the dashes themselves are not handed on. d.C prints sizeof(char) plus argc, 1 + 3 = 4,
    // and its status 3 has to come through bgi run. The global named size in f.cpp would be
    // ambiguous with std::size under C++17 rules, yet it must build.
    const struct {
        const char* file;
        const char* text;
        const char* args;
        int code;
        const char* output;
    } cases[] = {
        {"a.cpp", "#include <stdio.h>\nvoid main() { printf(\"void main C++\\n\"); }\n", "", 0,
         "void main C++"},
        {"b.c", "#include <stdio.h>\nvoid main(void) { printf(\"void main C\\n\"); }\n", "", 0,
         "void main C"},
        {"c.CPP",
         "#include <iostream.h>\nvoid main(int argc, char *argv[]) { cout << argc << argv[1]; }\n",
         "-- x", 0, "2x"},
        {"d.C",
         "#include <stdio.h>\nint main(int argc, char** argv) { (void)argv; "
         "printf(\"%d\", (int)sizeof(char) + argc); return 3; }\n",
         "-- 1 2", 3, "4"},
        // .C is C: a C++ keyword as a name builds.
        {"e.C",
         "#include <stdio.h>\nint main() { int class = 5; printf(\"%d\", class); return 0; }\n", "",
         0, "5"},
        {"f.cpp",
         "#include <iostream>\nusing namespace std;\nint size = 7;\n"
         "int main() { cout << size; return 0; }\n",
         "", 0, "7"},
    };
    for (const auto& c : cases) {
        write(c.file, c.text);
        const Result r = bgi(std::string("run ") + c.file + " " + c.args);
        EXPECT_EQ(r.code, c.code) << c.file << ": " << r.output;
        EXPECT_NE(r.output.find(c.output), std::string::npos) << c.file << ": " << r.output;
    }
}

// A program's own mistake is told in its own names: getch, kbhit, main,
// never a name of the library's.
TEST_F(Bgi, CompilerMessagesNameOnlyTheProgramsNames) {
    const struct {
        const char* file;
        const char* text;
        const char* expected;
    } cases[] = {
        {"semi.c", "#include <conio.h>\nvoid main()\n{\n    int x = 1\n    getch();\n}\n",
         "semi.c:5:5: error: expected ',' or ';' before 'getch'"},
        {"semi.cpp",
         "#include <graphics.h>\n#include <conio.h>\nvoid main(void)\n{\n    int x = 1\n"
         "    while (!kbhit()) ;\n}\n",
         "semi.cpp:6:5: error: expected ',' or ';' before 'while'"},
        {"args.cpp", "#include <conio.h>\nvoid main(int argc, char** argv)\n{\n    nope(); }\n",
         "In function 'int main(int, char**)'"},
    };
    for (const auto& c : cases) {
        write(c.file, c.text);
        Result r = bgi(std::string("build ") + c.file);
        // Status 1 means that the compiler or linker failed; requests that bgi itself turns down
        // give 2 in the tests below.
        EXPECT_EQ(r.code, 1) << c.file;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("BGI__"), std::string::npos) << r.output;
        // The test folder's name starts with bgi- as well, so a message with a full path into it
        // also fails here.
        EXPECT_EQ(r.output.find("bgi-"), std::string::npos) << "a temporary name: " << r.output;
    }
}

// Turbo C++ passed string literals as char * without a word; programs of
// the Windows library hear of it from g++ as they did.
TEST_F(Bgi, TurboCppTakesLiteralsAsCharPointersQuietly) {
    // The same text is built twice, so what differs is the file name and the option. The
    // upper-case name alone marks a program as Turbo C, as the display test shows with F.C.
    const std::string text = "#include <graphics.h>\n#include <conio.h>\n"
                             "void show(char* s) { (void)s; }\n"
                             "int main() { show(\"hi\"); return 0; }\n";
    write("TITLE.CPP", text);
    Result r = bgi("build TITLE.CPP");
    EXPECT_EQ(r.code, 0) << r.output;
    // "string constant" is part of the g++ warning about turning a literal into char*. It must be
    // absent here and present in the Windows build below.
    EXPECT_EQ(r.output.find("string constant"), std::string::npos) << r.output;
    write("title.cpp", text);
    r = bgi("build --windows title.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("string constant"), std::string::npos) << r.output;
}

// void main's bare returns end the program with status 0, in both languages;
// its own headers beside it are found.
TEST_F(Bgi, VoidMainReturnsZero) {
    // A quoted include is looked for beside the source, so this fails if the program is compiled
    // from a copy elsewhere without its folder on the search path.
    write("own.h", "#define WHO \"own header\"\n");
    for (const char* file : {"early.c", "early.cpp"}) {
        write(file, "#include <stdio.h>\n#include \"own.h\"\nvoid main() {\n"
                    "  printf(\"%s %s\\n\", WHO, __FILE__);\n  if (WHO[0]) return;\n"
                    "  printf(\"never\\n\");\n}\n");
        const Result r = bgi(std::string("run ") + file);
        EXPECT_EQ(r.code, 0) << r.output;
        // The whole output is compared. __FILE__ must be the name the user gave, "never" must not
        // appear after the early return, and bgi adds no line of its own for a program without
        // graphics.h.
        EXPECT_EQ(r.output, std::string("own header ") + file + "\n");
    }
    // Functions inside main keep their own returns.
    write("inner.cpp", "#include <stdio.h>\nvoid main() {\n"
                       "  struct Box { void f() { if (1) return; } int g() { return 2; } } b;\n"
                       "  auto say = [](int n) { if (n) { printf(\"%d\\n\", n); return; } };\n"
                       "  b.f(); say(b.g());\n  if (b.g() == 2) return;\n}\n");
    // The bare returns in Box::f and in the lambda must stay bare: a value there would not compile
    // in f. g() gives 2, so say prints "2" once, and main then leaves by its own bare return.
    const Result inner = bgi("run inner.cpp");
    EXPECT_EQ(inner.code, 0) << inner.output;
    EXPECT_EQ(inner.output, "2\n");
}

// A source without an extension is built in the language its text reads
// as, said in one line, to NAME.out; a file that is no program is refused.
TEST_F(Bgi, SourcesWithoutAnExtension) {
    // The sources are chosen so that the wrong language fails: a class with a public section is no
    // C, and a variable named new in the next file is no C++.
    write("Shooting", "#include <iostream.h>\nclass Gun { public: int shots() { return 3; } };\n"
                      "int main() { Gun g; cout << g.shots() << endl; return 0; }\n");
    write("plain", "#include <stdio.h>\nint main(void) { int new = 4; printf(\"%d\\n\", new); "
                   "return 0; }\n");
    write("notes", "Remember to buy milk.\nAnd bread.\n");
    // The build has its own redirection because the one bgi() appends covers just ./Shooting.out;
    // without it the line about the language would be missing from the output.
    const Result cpp = bgi("build Shooting 2>&1 && ./Shooting.out");
    EXPECT_EQ(cpp.code, 0) << cpp.output;
    EXPECT_EQ(cpp.output, "bgi: Shooting: building it as C++, as its text reads\n3\n");
    const Result c = bgi("run plain");
    EXPECT_EQ(c.output, "bgi: plain: building it as C, as its text reads\n4\n");
    const Result notes = bgi("build notes");
    // Refused by bgi before any compiler runs, hence 2 and a single line instead of a list of
    // syntax errors.
    EXPECT_EQ(notes.code, 2);
    EXPECT_EQ(notes.output, "bgi: notes: not a C or C++ program\n");
    // A file that exists, has no extension and is not a source must be refused in the same way,
    // not run.
    EXPECT_EQ(bgi("run /bin/true").code, 2);
}

// What the Windows toolchains' headers gave: string.h through graphics.h,
// rand up to 32767, the Windows library's char* prototypes in C++, and the
// narrow text names.
TEST_F(Bgi, WindowsToolchainHabits) {
    // The program redeclares outtextxy and textwidth with char*, which must agree with the header.
    // The block that calls them never runs, as s starts with 'a', but it still has to compile and
    // link. The largest of 20000 random numbers is as good as certain to pass 32000 when the range
    // ends at 32767, so both comparisons print 1.
    write("win.cpp", "#include <graphics.h>\n#include <windows.h>\n#include <cstdlib>\n"
                     "void outtextxy(int, int, char*);\nint textwidth(char*);\n"
                     "int main() { char s[16]; strcpy(s, \"ab\"); TCHAR t[] = TEXT(\"t\");\n"
                     "  LPCTSTR u = _T(\"u\"); int top = 0; std::srand(3);\n"
                     "  for (int i = 0; i < 20000; ++i) top = std::max(top, std::rand());\n"
                     "  if (s[0] == 0) { outtextxy(0, 0, s); top = textwidth(s); }\n"
                     "  printf(\"%s%s%s %d %d %d\\n\", s, t, u, top > 32000, top <= 32767, "
                     "GetActiveWindow() == NULL);\n  return 0; }\n");
    // index and rindex are also functions of the C library's string headers. Since graphics.h
    // brings in string.h, a C program's globals of these names must not clash with them; 2 + 3
    // prints 5.
    write("index.c", "#include <graphics.h>\nint index = 2, rindex = 3;\n"
                     "int main(void) { char s[8]; strcpy(s, \"x\");\n"
                     "  printf(\"%s %d %d\\n\", s, index + rindex, RAND_MAX); return 0; }\n");
    const Result r = bgi("run win.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
    // The expected text starts with a newline because bgi's line about the display comes first.
    // "ab", "t" and "u" are printed without spaces between them.
    EXPECT_NE(r.output.find("\nabtu 1 1 1\n"), std::string::npos) << r.output;
    const Result c = bgi("run index.c");
    EXPECT_NE(c.output.find("\nx 5 32767\n"), std::string::npos) << c.output;
}

// The other Win32 calls such games make: the console hidden, the window's
// place, the high-resolution clock.
TEST_F(Bgi, WindowsCallsOfGames) {
    // The client area must be exactly the 200 by 100 asked for. The screen point is just checked
    // to lie beyond the window's place at 50, 60, as the frame and caption add an amount the test
    // leaves open. ScreenToClient must then lead back to 10, 20. Sleep(100) may measure from 0.09
    // up to 1 second, which leaves room for a busy machine. The final 0 is the last byte that
    // ZeroMemory cleared.
    write("calls.cpp",
          "#define _WIN32_WINNT 0x0500\n#include <graphics.h>\n#include <windows.h>\n"
          "int main() {\n  ShowWindow(GetConsoleWindow(), SW_HIDE); FreeConsole();\n"
          "  initwindow(200, 100, \"t\", 50, 60); HWND w = GetForegroundWindow();\n"
          "  if (!SetWindowText(w, TEXT(\"Score: 10\"))) return 3;\n"
          "  RECT r; GetClientRect(w, &r); POINT p = {10, 20}; ClientToScreen(w, &p);\n"
          "  POINT back = p; ScreenToClient(w, &back);\n"
          "  LARGE_INTEGER f, a, b; QueryPerformanceFrequency(&f); QueryPerformanceCounter(&a);\n"
          "  Sleep(100); QueryPerformanceCounter(&b); double s = (double)(b.QuadPart - a.QuadPart) "
          "/ f.QuadPart;\n"
          "  char name[MAX_PATH]; ZeroMemory(name, sizeof name); MessageBeep(MB_OK);\n"
          "  printf(\"%ld %ld, %d %d, %ld %ld, %d %d\\n\", r.right, r.bottom, p.x > 50, p.y > 60,\n"
          "         back.x, back.y, s >= 0.09 && s < 1, name[MAX_PATH - 1]);\n"
          "  closegraph(); return 0; }\n");
    const Result r = bgi("run calls.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("\n200 100, 1 1, 10 20, 1 0\n"), std::string::npos) << r.output;
    // Threads of both kinds (one draws in a window of its own), the date.
    write(
        "threads.cpp",
        "#include <graphics.h>\n#include <windows.h>\n#include <process.h>\n"
        "volatile int beats = 0;\nvoid music(void*) { for (int i = 0; i < 3; i++) beats++; }\n"
        "DWORD WINAPI worker(LPVOID p) { initwindow(50, 50, \"own\"); putpixel(1, 1, RED);\n"
        "  *(int*)p = getpixel(1, 1); closegraph(); return 0; }\n"
        "int main() { _beginthread(music, 0, NULL); int colour = -1;\n"
        "  HANDLE h = CreateThread(NULL, 0, worker, &colour, 0, NULL);\n"
        "  DWORD w = WaitForSingleObject(h, INFINITE); CloseHandle(h);\n"
        "  SYSTEMTIME st; GetLocalTime(&st); for (int i = 0; i < 200 && beats < 3; i++) Sleep(5);\n"
        "  printf(\"%d %u %d %d\\n\", colour, w, beats, st.wYear > 2000 && st.wMonth <= 12);\n"
        "  return 0; }\n");
    // The worker stores the pixel it drew, RED, which is 4, and the wait on its handle returns 0.
    // The _beginthread thread is not waited for by handle, so main polls beats up to 200 times for
    // 5 ms, about one second, until it reaches 3. The last 1 stands for a plausible date.
    const Result t = bgi("run threads.cpp");
    EXPECT_EQ(t.code, 0) << t.output;
    EXPECT_NE(t.output.find("\n4 0 3 1\n"), std::string::npos) << t.output;
}

// Neither windows.h, conio.h nor dos.h is included: Sleep, GetTickCount, VK_ESCAPE, random,
// randomize and far must come with graphics.h and the standard headers.
TEST_F(Bgi, TurboAndWindowsNamesWithoutTheirHeaders) {
    write("names.c",
          "#include <graphics.h>\n#include <stdlib.h>\n#include <stdio.h>\n#include <time.h>\n"
          "int main(void) { char far *p = 0; char line[4]; randomize();\n"
          "  clock_t t = clock(); Sleep(300);\n"
          "  printf(\"%d %d %d\\n\", random(1), GetTickCount() > 0, VK_ESCAPE);\n"
          "  printf(\"%s\\n\", (clock() - t) >= CLOCKS_PER_SEC / 4 ? \"wall\" : \"cpu\");\n"
          "  (void)p; return gets(line) == NULL ? 0 : 1; }\n");
    // Standard input is empty, so gets returns NULL and the program ends with 0.
    const Result r = bgi("run names.c < /dev/null");
    EXPECT_EQ(r.code, 0) << r.output;
    // random(1) can give nothing but 0, and VK_ESCAPE is 27. "wall" means that clock() moved on
    // during Sleep(300) by at least a quarter of a second; a clock of processor time would hardly
    // move while the program sleeps.
    EXPECT_NE(r.output.find("0 1 27\nwall"), std::string::npos) << r.output;
}

TEST_F(Bgi, AProgramsOwnWindowsAndTurboNamesStayItsOwn) {
    // Both functions differ from the library's in their parameters or result, so a leftover
    // declaration or macro of the same name would break the build. The program's own versions must
    // also be the ones called: itoa fills s first, but Sleep prints before s does.
    write("own.c", "#include <graphics.h>\n#include <stdio.h>\n"
                   "void Sleep(int ms) { printf(\"own sleep %d\\n\", ms); }\n"
                   "void itoa(int n, char s[]) { sprintf(s, \"<%d>\", n); }\n"
                   "int main(void) { char s[16]; itoa(5, s); Sleep(5);\n"
                   "  printf(\"%s\\n\", s); return 0; }\n");
    const Result r = bgi("run own.c");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("own sleep 5\n<5>"), std::string::npos) << r.output;
}

// conio's window beside a C++ program's own window of other parameters, a
// member named window and a variable named window.
TEST_F(Bgi, AProgramsOwnWindowBesideConios) {
    // The call with four numbers must reach conio's window and the one with a string the program's
    // own. b.window(3) gives 6, the own function gives 1 + 2 + 65 for 'A' = 68, and wherex() is 1
    // because setting a conio window puts the cursor in its first column.
    write("frame.cpp", "#include <conio.h>\n#include <stdio.h>\n"
                       "struct Box { int window(int n) { return n * 2; } };\n"
                       "int window(int a, int b, const char* t) { return a + b + t[0]; }\n"
                       "int main() { Box b; window(1, 1, 40, 10); int window = b.window(3);\n"
                       "  printf(\"%d %d %d\\n\", window, ::window(1, 2, \"A\"), wherex());\n"
                       "  return 0; }\n");
    const Result r = bgi("run frame.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("6 68 1\n"), std::string::npos) << r.output;
}

TEST_F(Bgi, FindsIncludesWhateverTheirCase) {
    // The name on disk is lower case in a lower-case folder, while the includes use other cases
    // and, in prog.c, a backslash. Util.H includes the file too, so headers found this way must
    // have their own includes resolved as well. MORE is 41 + 1 = 42.
    write("sub/data.h", "#define VALUE 41\n");
    write("Util.H", "#include \"sub/DATA.H\"\n#define MORE (VALUE + 1)\n");
    write("prog.c",
          "#include <STDIO.H>\n#include <Graphics.h>\n#include \"SUB\\DATA.H\"\n"
          "#include \"util.h\"\nint main(void) { printf(\"%d %d\", VALUE, MORE); return 0; }\n");
    const Result r = bgi("run prog.c");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("41 42"), std::string::npos) << r.output;
}

TEST_F(Bgi, GivesGraphicsHForOtherLibrariesNamesAndSaysSo) {
    write("other.cpp", "#include <mygraphlib.h>\n#include \"BGI2.H\"\n"
                       "int main() { return getmaxcolor() == 15 ? 0 : 1; }\n");
    const Result r = bgi("run other.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("<mygraphlib.h> not found, using graphics.h in its place"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("\"BGI2.H\" not found"), std::string::npos) << r.output;
    write("missing.c", "#include \"nothere.h\"\nint main(void) { return 0; }\n");
    const Result m = bgi("run missing.c");
    EXPECT_EQ(m.code, 1);
    EXPECT_NE(m.output.find("nothere.h: No such file or directory"), std::string::npos) << m.output;
}

// A program shipped with another library's graphics.h beside it (a header
// of its own includes it too): ours stands in, the program's other headers
// stay its own, and messages name the program's files.
TEST_F(Bgi, UsesOurGraphicsHInPlaceOfACopyBesideTheProgram) {
    // This copy leads to bare declarations in libgfx.h. game.h includes it from inside another
    // header, so replacing the include in the main source alone would not be enough.
    write("graphics.h", "#include \"libgfx.h\"\n");
    write("libgfx.h", "int initwindow(int w, int h, const char* t = \"\");\n"
                      "int getmaxcolor(void);\n");
    write("game.h",
          "#include \"graphics.h\"\ninline int colours() { return getmaxcolor() + 1; }\n");
    write("game.cpp", "#include \"graphics.h\"\n#include \"game.h\"\n"
                      "int main() { return colours() == 16 ? 0 : 1; }\n");
    // colours() is getmaxcolor() + 1, so 16 shows that game.h was still the program's own while
    // graphics.h was ours.
    const Result r = bgi("run game.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(
        r.output.find("graphics.h: another library's graphics header, using graphics.h in its "
                      "place"),
        std::string::npos)
        << r.output;
    write("bad.cpp", "#include \"game.h\"\nint main() { return nope; }\n");
    const Result bad = bgi("build bad.cpp");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.output.find("bad.cpp:2:"), std::string::npos) << bad.output;
    EXPECT_EQ(bad.output.find("mirror"), std::string::npos) << bad.output;
}

TEST_F(Bgi, BuildsSeveralSourcesAndOddFileNames) {
    write("part.c", "int twice(int x) { return 2 * x; }\n");
    // The name holds a space, a semicolon and a command substitution. If bgi passed it to a shell
    // unquoted, touch would run and leave a file named HACKED. The extern "C" lets the C++ source
    // reach twice() from the C one.
    write("my prog;$(touch HACKED).cpp",
          "#include <stdio.h>\nextern \"C\" int twice(int);\n"
          "int main() { printf(\"%d\\n\", twice(21)); return 0; }\n");
    // The single quotes are for the shell that bgi() starts, so that bgi receives the name
    // unchanged. The output name has spaces for the same check.
    const Result r = bgi("build 'my prog;$(touch HACKED).cpp' part.c -o 'out dir file'");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_FALSE(fs::exists(dir_ / "HACKED"));
    // Without -o the program is named after the first source, part.c, although main is in the
    // other one.
    const Result run = bgi("build part.c 'my prog;$(touch HACKED).cpp' && './part'");
    EXPECT_EQ(run.output, "42\n");
    EXPECT_TRUE(fs::exists(dir_ / "out dir file"));
}

TEST_F(Bgi, FailuresArePlainAndLeaveNoHalfBuiltProgram) {
    write("good.c", "int main(void) { return 0; }\n");
    write("bad.c", "int main(void) { return nope; }\n");
    write("crash.c", "#include <signal.h>\nint main(void) { signal(SIGSEGV, SIG_DFL); "
                     "raise(SIGSEGV); return 0; }\n");
    // An ASSERT, since the time read on the next line needs the program to exist.
    ASSERT_EQ(bgi("build good.c -o prog").code, 0);
    const auto before = fs::last_write_time(dir_ / "prog");

    // The same output name as the good program: a failed build must neither replace nor delete
    // what is already there.
    const Result bad = bgi("build bad.c -o prog");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.output.find("bad.c:1:"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("undeclared"), std::string::npos) << bad.output;
    // An unchanged time shows that the old program was not written again.
    EXPECT_EQ(fs::last_write_time(dir_ / "prog"), before);
    // A build that fails must also clear up its unfinished output: no file in the folder may have
    // .prog in its name.
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename().string().find(".prog"), std::string::npos) << e.path();

    const Result missing = bgi("run nothere.c");
    // 2 again, as with the refused file above: bgi finds no source, so nothing is compiled.
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("nothere.c: no such file"), std::string::npos);

    // The program first puts back the default action for SIGSEGV, so the signal really ends it and
    // no handler can turn it into an ordinary exit.
    const Result crash = bgi("run crash.c");
    // The shell convention for a program ended by a signal, 128 plus its number: SIGSEGV is 11, so
    // 139.
    EXPECT_EQ(crash.code, 128 + 11);
    EXPECT_NE(crash.output.find("crash crashed: Segmentation fault"), std::string::npos)
        << crash.output;

    // Misleading cases say what happened.
    write("-dash.c", "int main(void) { return 0; }\n");
    // These messages are compared whole, with "bgi: " in front and one newline after, so an extra
    // line from the compiler or the linker fails the test.
    const struct {
        const char* args;
        int code;
        const char* said;
    } plain[] = {
        {"build good.c -o missing/dir/out", 1,
         "cannot write missing/dir/out: the folder missing/dir does not exist"},
        {"run -dash.c", 2, "-dash.c was taken for an option, not a source file; name it ./-dash.c"},
    };
    for (const auto& c : plain) {
        const Result r = bgi(c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_EQ(r.output, std::string("bgi: ") + c.said + "\n") << c.args;
    }
    // With the path the message suggests, the same file builds and runs.
    EXPECT_EQ(bgi("run ./-dash.c").code, 0);
    // bgi reports a missing output folder and does not create it.
    EXPECT_FALSE(fs::exists(dir_ / "missing"));

    // An unknown command and a run without a source are both wrong use, with the same status 2.
    EXPECT_EQ(bgi("frobnicate x.c").code, 2);
    EXPECT_EQ(bgi("run").code, 2);
}

// Segment:offset pointers name memory that does not exist here: the build
// stops and says why, in both languages, instead of a crash at run time.
TEST_F(Bgi, DosMemoryStopsTheBuildWithItsReason) {
    // Each use is put into an otherwise valid main with dos.h, so the named macro is the reason
    // for the stop. In mouse.cpp the offset goes into a register for int86, a service that does
    // work when it is given plain numbers, as the mouse test below shows.
    const struct {
        const char* file;
        const char* use;
        const char* name;
    } cases[] = {
        {"flags.c", "char far* f = (char far*)MK_FP(0x40, 0x17); *f |= 0x20;", "MK_FP"},
        {"mouse.cpp", "char b[4]; union REGS r; r.x.dx = FP_OFF(b); int86(0x33, &r, &r);",
         "FP_OFF"},
        {"seg.c", "char b[4]; struct SREGS s; s.es = FP_SEG(b); (void)s;", "FP_SEG"},
    };
    for (const auto& c : cases) {
        write(c.file,
              std::string("#include <dos.h>\nint main(void) { ") + c.use + " return 0; }\n");
        const Result r = bgi(std::string("build ") + c.file + " -o prog");
        EXPECT_EQ(r.code, 1) << c.file;
        EXPECT_NE(r.output.find(std::string(c.name) + ": DOS memory addresses do not exist"),
                  std::string::npos)
            << r.output;
        // No case ever succeeds in building prog, so finding it would mean that this build left
        // one behind.
        EXPECT_FALSE(fs::exists(dir_ / "prog")) << c.file;
    }
}

// Names graphics.h has that Turbo C programs declared themselves: key codes
// in an enum or as constants, and the mouse position in globals that int86
// fills (the library's mouse service must not call into them). A parameter
// named mousex keeps ours.
TEST_F(Bgi, AProgramsOwnKeyCodesAndMouseVariables) {
    // Mouse service 4 puts the pointer at cx 30, dx 40, and service 3 reads it back into cx and
    // dx, from where the program copies it to its own globals. The status is 0 if 30 and 40 return
    // and the program's own key values hold.
    write("keys.c",
          "#include <graphics.h>\n#include <dos.h>\n"
          "enum keys { KEY_ESC = 27, KEY_UP = 72, KEY_DOWN = 80 };\n"
          "const int KEY_LEFT = 75;\n"
          "union REGS in, out;\nint mousex, mousey, button;\n"
          "int main(void) { int gd = DETECT, gm; initgraph(&gd, &gm, \"\");\n"
          "  in.x.ax = 0; int86(0x33, &in, &out); in.x.ax = 4; in.x.cx = 30;\n"
          "  in.x.dx = 40; int86(0x33, &in, &out); in.x.ax = 3; int86(0x33, &in, &out);\n"
          "  mousex = out.x.cx; mousey = out.x.dx; closegraph();\n"
          "  return mousex == 30 && mousey == 40 && KEY_UP == 72 && KEY_LEFT == 75 ? 0 : 1; }\n");
    Result r = bgi("run keys.c");
    EXPECT_EQ(r.code, 0) << r.output;
    // In C++ the program calls the library's mousex() and mousey() while its function has
    // parameters of these names. Both calls give 0 in a fresh window, and KEY_UP comes from
    // graphics.h as 72.
    write("param.cpp", "#include <graphics.h>\n"
                       "void show(int mousex, int mousey);\n"
                       "int main() { initwindow(40, 30); int x = mousex() + mousey();\n"
                       "  closegraph(); return x == 0 && KEY_UP == 72 ? 0 : 1; }\n"
                       "void show(int mousex, int mousey) { putpixel(mousex, mousey, RED); }\n");
    r = bgi("run param.cpp");
    EXPECT_EQ(r.code, 0) << r.output;
}

// The link line of a Windows build of the program works unchanged; other
// libraries still reach the linker.
TEST_F(Bgi, DropsTheLinkOptionsOfWindowsBuilds) {
    // Ends with 7, the root of 49, if the pixel reads back as RED. A 7 cannot be mistaken for the
    // 1 or 2 of bgi's own failures.
    write("win.cpp",
          "#include <graphics.h>\n#include <math.h>\n"
          "int main() { initwindow(40, 30); putpixel(1, 1, RED);\n"
          "  int c = getpixel(1, 1); closegraph(); return c == RED ? (int)sqrt(49.0) : 1; }\n");
    Result r = bgi("build win.cpp -o win -lbgi -lgdi32 -lcomdlg32 -luuid -loleaut32 -lole32 "
                   "-lwinmm -mwindows -lm");
    ASSERT_EQ(r.code, 0) << r.output;
    // The names are dropped in upper case as well, and here together with run, where they must not
    // be passed to the program as arguments.
    r = bgi("run win.cpp -lBGI -lGDI32 -mconsole");
    EXPECT_EQ(r.code, 7) << r.output;
    // The Windows library's own archive, named as a file, and the linker's
    // subsystem option of the same builds.
    fs::create_directories(dir_ / "lib");
    // It starts like an archive but holds no valid member, so the link would fail if the file
    // reached the linker.
    write("lib/libbgi.a", "!<arch>\nnot an archive of this system");
    r = bgi("run win.cpp lib/libbgi.a -Wl,--subsystem,windows -Wl,-subsystem,console");
    EXPECT_EQ(r.code, 7) << r.output;
    // A library that is not on the dropped list must still be linked, so an unknown one has to
    // fail with its name in the message.
    r = bgi("build win.cpp -o win2 -lno-such-library-here");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("no-such-library-here"), std::string::npos) << r.output;
}

// Turbo C programs get the DOS display, Windows-era ones (and programs of
// neither kind) the Windows display; the options choose, and bgi says which.
TEST_F(Bgi, ChoosesTheDisplayOfEachProgram) {
    // Prints the display the program really got. bgi's message is checked separately, so the
    // choice and what is said about it cannot drift apart.
    const std::string show = "printf(\"dos %d\\n\", BGI__DosDisplay()); ";
    // The signs are read from the source text: most calls stand under if (0) and never run, yet
    // they count. A gotoxy that the program defines itself, as in m.c, is no sign. Where both
    // kinds appear, as in n.cpp, initwindow outweighs clrscr. In the last two cases an option
    // overrides the choice, and the message names the option as the reason.
    const struct {
        const char* file;
        const char* head; // before main
        const char* main; // main's first line
        const char* body;
        const char* options;
        // 1 for the DOS display, 0 for the Windows one.
        int dos;
        // A part of the line bgi prints, enough to tell which signs it found and in which order it
        // lists them.
        const char* says;
    } cases[] = {
        {"a.c", "", "void main(void) {", "", "", 1, "DOS display (written for Turbo C: void main)"},
        {"b.c", "", "int main(void) {",
         "int gd = DETECT, gm; if (0) initgraph(&gd, &gm, \"C:\\\\TC\\\\BGI\"); ", "", 1,
         "a driver path"},
        {"c.c", "", "int main(void) {", "int gd = DETECT, gm; if (0) initgraph(&gd, &gm, \"\"); ",
         "", 0, "Windows display (no sign of Turbo C)"},
        {"d.c", "#include <dos.h>\n#include <bios.h>\n", "int main(void) {", "", "", 1,
         "Turbo C: dos.h, bios.h"},
        {"e.c", "#include <alloc.h>\n", "int main(void) {", "char far* p = 0; (void)p; ", "", 1,
         "alloc.h, far"},
        {"F.C", "", "int main(void) {", "", "", 1, "an upper-case file name"},
        {"g.cpp", "", "int main() {", "if (0) initwindow(100, 100); ", "", 0,
         "(written for the Windows library: initwindow)"},
        {"h.cpp", "", "void main() {", "if (GetAsyncKeyState(27)) setcolor(COLOR(1, 2, 3)); ", "",
         0, "GetAsyncKeyState, COLOR"},
        {"i.c", "#include <windows.h>\n", "int main(void) {",
         "if (0) { swapbuffers(); readimagefile(\"x.bmp\", 0, 0, 1, 1); } ", "", 0,
         "windows.h, swapbuffers, readimagefile"},
        {"l.c", "#include <conio.h>\n", "int main(void) {",
         "if (0) { clrscr(); gotoxy(1, 1); textcolor(1); } ", "", 1,
         "Turbo C: clrscr, gotoxy, textcolor"},
        {"m.c", "#include <conio.h>\nvoid gotoxy(int x, int y) { (void)x; (void)y; }\n",
         "int main(void) {", "gotoxy(1, 1); ", "", 0, "Windows display (no sign of Turbo C)"},
        {"n.cpp", "#include <conio.h>\n", "int main() {", "if (0) { clrscr(); initwindow(9, 9); } ",
         "", 0, "Windows library: initwindow"},
        {"j.c", "", "void main(void) {", "", "--windows", 0, "Windows display (--windows)"},
        {"k.cpp", "", "int main() {", "if (0) initwindow(9, 9); ", "--dos", 1,
         "DOS display (--dos)"},
    };
    for (const auto& c : cases) {
        write(c.file, std::string("#include <graphics.h>\n#include <stdio.h>\n") + c.head + c.main +
                          show + c.body + "}\n");
        const Result r = bgi(std::string("run ") + c.file + " " + c.options);
        EXPECT_EQ(r.code, 0) << c.file << r.output;
        EXPECT_NE(r.output.find(std::string("dos ") + (c.dos ? "1" : "0")), std::string::npos)
            << c.file << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.file << ": " << r.output;
        // Two lines exactly: bgi's about the display and the program's own. A compiler warning
        // would add to them.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 2) << c.file << r.output;
    }
}

// On the DOS display, state queries before initgraph answer as Turbo C's
// did and keys come from the console; drawing before it still ends the
// program with the error box. On the Windows display, a query ends it too.
TEST_F(Bgi, QueriesBeforeInitgraph) {
    // %MAIN is replaced by the head of main in each case, since void main is what marks the first
    // program as Turbo C. graphresult is asked twice to show that reading it does not clear this
    // error.
    const std::string queries =
        "#include <graphics.h>\n#include <stdio.h>\n%MAIN {\n"
        "  printf(\"bk %d colour %d max %d %dx%d result %d %d\\n\", getbkcolor(), getcolor(),\n"
        "         getmaxcolor(), getmaxx(), getmaxy(), graphresult(), graphresult());\n"
        "  printf(\"key %c\\n\", getch());\n  fflush(stdout);\n  line(0, 0, 5, 5);\n"
        "  printf(\"drawn\\n\");\n}\n";
    const struct {
        const char* main;
        const char* options;
        // Whether the queries return values, which is the case on the DOS display; otherwise the
        // first query ends the program.
        bool answers;
    } cases[] = {{"void main(void)", "", true},
                 {"int main(void)", "", false},
                 {"int main(void)", "--dos", true}};
    for (const auto& c : cases) {
        std::string text = queries;
        text.replace(text.find("%MAIN"), 5, c.main);
        write("q.c", text);
        // The key comes from standard input, where getch looks for it on the DOS display before
        // there is a window.
        write("keys", "k");
        const Result r = bgi(std::string("run q.c ") + c.options + " < keys");
        EXPECT_EQ(r.code, 0) << r.output;
        // With answers, the program prints the values of a 640 by 480 screen of 16 colours and -1,
        // not initialised, for both results. Without them this line must be missing altogether.
        EXPECT_EQ(r.output.find("bk 0 colour 15 max 15 639x479 result -1 -1\n") !=
                      std::string::npos,
                  c.answers)
            << c.main << c.options << r.output;
        EXPECT_EQ(r.output.find("key k\n") != std::string::npos, c.answers) << r.output;
        // Expected in all three cases, from line() where the queries were answered and from the
        // first query where they were not. The status is 0 even so.
        EXPECT_NE(r.output.find("no current window"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("drawn"), std::string::npos) << r.output;
    }
}

// A prompt without a newline is on standard output (a pipe here) while the
// program waits for a key, for input or in delay, sleep or Sleep.
TEST_F(Bgi, PromptsShowBeforeTheProgramWaits) {
    // One program for six ways to wait, picked by its first argument. To a pipe, standard output
    // is normally held back until the buffer fills or the program ends, so the prompt has to be
    // flushed by the waiting call itself.
    write("ask.c",
          "#include <conio.h>\n#include <dos.h>\n#include <stdio.h>\n#include <string.h>\n"
          "int main(int argc, char** argv) {\n  char s[16];\n  printf(\"%s> \", argv[1]);\n"
          "  if (!strcmp(argv[1], \"scanf\")) scanf(\"%15s\", s);\n"
          "  if (!strcmp(argv[1], \"getchar\")) getchar();\n"
          "  if (!strcmp(argv[1], \"getch\")) getch();\n"
          "  if (!strcmp(argv[1], \"kbhit\")) while (!kbhit()) {}\n"
          "  if (!strcmp(argv[1], \"delay\")) delay(1500);\n"
          "  if (!strcmp(argv[1], \"sleep\")) sleep(2);\n"
          "  printf(\"done\\n\");\n  return 0;\n}\n");
    ASSERT_EQ(bgi("build ask.c -o ask").code, 0);
    write("asksleep.c", "#include <windows.h>\n#include <stdio.h>\n"
                        "int main(int argc, char** argv) {\n  printf(\"%s> \", argv[1]);\n"
                        "  Sleep(1500);\n  printf(\"done\\n\");\n  return 0;\n}\n");
    // Built apart because it takes Sleep from windows.h, and named after the call so that the loop
    // can choose it.
    ASSERT_EQ(bgi("build asksleep.c -o Sleep").code, 0);
    for (const char* wait : {"scanf", "getchar", "getch", "kbhit", "delay", "sleep", "Sleep"}) {
        int in[2], out[2];
        ASSERT_EQ(pipe(in), 0);
        ASSERT_EQ(pipe(out), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // The child gives up its copies of the parent's ends. With in[1] open here, it could
            // never see the end of its own input.
            close(in[1]);
            close(out[0]);
            const std::string exe =
                (dir_ / (wait == std::string("Sleep") ? "Sleep" : "ask")).string();
            execl(exe.c_str(), exe.c_str(), wait, static_cast<char*>(nullptr));
            // Reached if execl fails. _exit leaves at once, without running the exit handlers or
            // flushing the buffers copied from the test process.
            _exit(127);
        }
        close(in[0]);
        // With this end still open in the parent, the read loop below would never see the end of
        // the output.
        close(out[1]);
        // The prompt, within 1 s, while standard input stays open and empty.
        std::string seen;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (seen.find("> ") == std::string::npos && std::chrono::steady_clock::now() < until) {
            pollfd p = {out[0], POLLIN, 0};
            // Waits 100 ms at most, so the deadline is looked at again even if the program stays
            // silent.
            if (poll(&p, 1, 100) <= 0) continue;
            char buf[256];
            const ssize_t n = read(out[0], buf, sizeof buf);
            if (n <= 0) break;
            seen.append(buf, static_cast<size_t>(n));
        }
        // The prompt and nothing more: "done" at this point would mean that the program did not
        // wait.
        EXPECT_EQ(seen, std::string(wait) + "> ") << wait;
        // Lets the programs that read go on: scanf takes the word, the others a character. Those
        // that wait for a time do not read it.
        EXPECT_EQ(::write(in[1], "key\n", 4), 4);
        close(in[1]);
        char buf[256];
        ssize_t n;
        // Reads until the program has ended and closed its output, which also covers the waits of
        // up to two seconds.
        while ((n = read(out[0], buf, sizeof buf)) > 0)
            seen.append(buf, static_cast<size_t>(n));
        close(out[0]);
        int status = 0;
        // Collects the child after its output has been read in full, so none is left behind as a
        // zombie before the next round.
        waitpid(pid, &status, 0);
        EXPECT_NE(seen.find("done"), std::string::npos) << wait << ": " << seen;
    }
}

TEST_F(Bgi, HelpIsShort) {
    const Result r = bgi("--help");
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.output.find("bgi run"), std::string::npos);
    // Counts newlines, so the help may grow to eight lines and no further.
    EXPECT_LE(std::count(r.output.begin(), r.output.end(), '\n'), 8);
}

} // namespace
