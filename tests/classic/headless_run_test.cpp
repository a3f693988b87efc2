// bgi run --headless: scripted input, pictures at their times and compared
// with references, and reports of programs that crash, never end, flood the
// console or do not build.
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Result {
    int code = -1;
    std::string output; // stdout, then stderr
    double seconds = 0;
};

class Headless : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir_ =
            fs::path(::testing::TempDir()) / ("headless-" + test + "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
    }
    bool has(const std::string& name) const { return fs::exists(dir_ / name); }

    // Runs bgi with `args` (quoted for the shell) in the folder; a display
    // in the environment is never used.
    // `before`: shell commands first, such as a limit.
    Result bgi(const std::string& args, const std::string& before = "") {
        const std::string command = "cd '" + dir_.string() + "' && " + before + "DISPLAY=:77 '" +
                                    TW_BGI_PATH "' " + args + " 2>&1";
        Result r;
        const auto start = std::chrono::steady_clock::now();
        FILE* p = popen(command.c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            r.output.append(buf, n);
        const int status = pclose(p);
        r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

    fs::path dir_;
};

bool contains(const Result& r, const std::string& line) {
    return r.output.find(line) != std::string::npos;
}

const std::string samples = TW_SOURCE_DIR "/samples/";
const std::string references = TW_SOURCE_DIR "/tests/classic/references/";

// The menu sample driven with the keys and with the mouse (its pointer
// starts in the middle, on "Options"): pictures compared with a reference.
TEST_F(Headless, DrivesASampleAndComparesItsPictures) {
    const std::string menu = samples + "tc_menu.c";
    const std::string reference = references + "tc_menu_quit.png";
    const Result keys = bgi("run --headless " + menu +
                            " --keys wait:300 --move 10,10 --keys 'Down wait:3000 Enter'"
                            " --shot 1.5:keys.png --compare " +
                            reference + " --shot end:end.png --timeout 20");
    EXPECT_EQ(keys.code, 0) << keys.output;
    EXPECT_TRUE(contains(keys, "program: " + menu + "\nstatus: exited with status 0\n"))
        << keys.output;
    EXPECT_TRUE(contains(keys, "windows: 1 opened\ninput: all given\nconsole: chose Quit\n"))
        << keys.output;
    EXPECT_TRUE(contains(keys, "shot: 1.5 s: keys.png, 640 x 480\n")) << keys.output;
    EXPECT_TRUE(
        contains(keys, "compare: keys.png with " + reference + ": 0 pixels differ, 0 allowed: ok"))
        << keys.output;

    // A click on "Options": its picture differs from the reference in two
    // bars of 200 x 40 (less their text), within 6% of the pixels.
    const Result mouse = bgi("run --headless " + menu +
                             " --click 300,240 --shot end:mouse.png --compare end.png"
                             " --shot end:again.png --compare " +
                             reference + ",6%");
    EXPECT_EQ(mouse.code, 3) << mouse.output;
    EXPECT_TRUE(contains(mouse, "console: chose Options")) << mouse.output;
    EXPECT_TRUE(contains(mouse, "compare: mouse.png with end.png: ")) << mouse.output;
    EXPECT_TRUE(contains(mouse, " pixels differ, 0 allowed: FAILED")) << mouse.output;
    EXPECT_TRUE(contains(mouse, " pixels differ, 18432 allowed: ok")) << mouse.output;
}

// The clock sample, shown until a key: its last picture before it closed.
TEST_F(Headless, ShowsTheClockSampleUntilAKey) {
    const std::string reference = references + "clock.png";
    const Result clock = bgi("run --headless " + samples + "CLOCK.C --keys 'wait:300 Space' " +
                             "--shot end:clock.png --compare " + reference);
    EXPECT_EQ(clock.code, 0) << clock.output;
    EXPECT_TRUE(contains(clock, "input: all given\nconsole: 3 o'clock at 500,240\n"))
        << clock.output;
    EXPECT_TRUE(contains(clock, "clock.png: 0 pixels differ, 0 allowed: ok")) << clock.output;
}

// A program that ends on its key at once was given all its input, however
// soon after the key it is gone.
TEST_F(Headless, InputEndingTheProgramIsReportedGiven) {
    write("quick.c", "#include <graphics.h>\n#include <unistd.h>\n"
                     "int main(void) {\n  initwindow(200, 100, \"quick\");\n  getch();\n"
                     "  _exit(0);\n}\n");
    ASSERT_EQ(bgi("build quick.c").code, 0);
    for (int run = 0; run < 5; ++run) {
        const Result r = bgi("run --headless ./quick --shot 1:x.png --keys 'wait:1100 Space'");
        EXPECT_EQ(r.code, 0) << r.output;
        EXPECT_TRUE(contains(r, "input: all given\n")) << run << ": " << r.output;
    }
}

// A program already built takes the same options, its console input from
// --stdin; a program that draws and then crashes leaves the picture it
// showed, as the same program that does not crash shows it.
TEST_F(Headless, BuiltProgramsInputAndCrashes) {
    const std::string draw = "#include <graphics.h>\n#include <stdio.h>\n"
                             "int main(void) {\n  int a = 0, b = 0;\n"
                             "  if (scanf(\"%d %d\", &a, &b) != 2) return 9;\n"
                             "  initwindow(200, 100);\n  setfillstyle(SOLID_FILL, RED);\n"
                             "  bar(a, a, b, b);\n  printf(\"drawn %d\\n\", b - a);\n"
                             "  fflush(stdout);\n  delay(200);\n";
    // Raised with the default action, as sanitizer builds would catch a
    // fault.
    write("fine.c", draw + "  closegraph();\n  return 4;\n}\n");
    write("crash.c", "#include <signal.h>\n" + draw +
                         "  signal(SIGSEGV, SIG_DFL);\n  raise(SIGSEGV);\n  return 0;\n}\n");
    write("numbers", "10 50\n");
    ASSERT_EQ(bgi("build fine.c -o fine").code, 0);
    const Result fine = bgi("run --headless ./fine --stdin numbers --shot end:fine.png");
    EXPECT_EQ(fine.code, 4) << fine.output;
    EXPECT_TRUE(contains(fine, "program: ./fine\nstatus: exited with status 4\n")) << fine.output;
    EXPECT_TRUE(contains(fine, "console: drawn 40\nshot: end: fine.png, 200 x 100\n"))
        << fine.output;
    EXPECT_EQ(bgi("run --headless ./fine").code, 9) << "no --stdin: nothing to read";

    const Result crash = bgi("run --headless crash.c --stdin numbers --shot 5:late.png "
                             "--compare fine.png --shot end:end.png --compare fine.png");
    EXPECT_EQ(crash.code, 128 + 11) << crash.output;
    EXPECT_TRUE(contains(crash, "status: crashed: signal 11 (Segmentation fault)\n"))
        << crash.output;
    EXPECT_TRUE(contains(crash, "shot: 5 s: late.png, 200 x 100 (after the end: its last picture)"))
        << crash.output;
    EXPECT_TRUE(contains(crash, "compare: late.png with fine.png: 0 pixels differ"))
        << crash.output;
    EXPECT_TRUE(contains(crash, "compare: end.png with fine.png: 0 pixels differ")) << crash.output;
    EXPECT_LT(crash.seconds, 4.0) << "the crash ends the run";
}

// Programs that never end, flood the console and open many windows are
// stopped at the timeout with a report of what they did; programs that do
// not build and input that names nothing are plain errors.
TEST_F(Headless, BadProgramsAndBadInput) {
    write("forever.c",
          "#include <graphics.h>\n#include <stdio.h>\n"
          "int main(void) {\n  int i;\n"
          "  for (i = 0; i < 30; ++i) initwindow(100 + i, 50);\n"
          "  outtextxy(5, 5, \"last\");\n  for (;;) printf(\"more and more\\n\");\n}\n");
    const Result forever = bgi("run --headless forever.c --timeout 1 --shot end:end.png");
    EXPECT_EQ(forever.code, 124) << forever.output.substr(0, 2000);
    EXPECT_TRUE(contains(forever, "status: stopped at the timeout of 1 s\n"));
    EXPECT_TRUE(contains(forever, "windows: 30 opened (pictures kept of the first 16)\n"));
    EXPECT_TRUE(contains(forever, "console: more and more\n"));
    EXPECT_TRUE(contains(forever, "more bytes not shown\n"));
    EXPECT_TRUE(contains(forever, "shot: end: end.png, 115 x 50\n"));
    EXPECT_LT(forever.output.size(), 100000u);
    EXPECT_LT(forever.seconds, 15.0);

    write("box.c", "#include <graphics.h>\nint main(void) { line(0, 0, 5, 5); return 0; }\n");
    const Result box = bgi("run --headless box.c --shot 1:none.png");
    EXPECT_TRUE(contains(box, "windows: 0 opened\nbox: ")) << box.output;
    EXPECT_TRUE(contains(box, "shot: 1 s: none.png not written: no window was opened"))
        << box.output;
    EXPECT_FALSE(has("none.png"));

    // The run's files are the program's to write: a header claiming a
    // screen of 16384 x 16384 in a file of 24 bytes is refused, not read.
    write("forger.c",
          "#include <stdio.h>\n#include <stdlib.h>\n"
          "int main(void) {\n  char p[4096];\n  const char* d = getenv(\"TW_HEADLESS_RUN\");\n"
          "  unsigned h[6] = {0x43535754, 0x314e52, 16384, 16384, 0, 0};\n  FILE* f;\n"
          "  if (!d) return 3;\n  snprintf(p, sizeof p, \"%s/events\", d);\n"
          "  f = fopen(p, \"a\");\n  fprintf(f, \"window fake.screen 16384 16384\\n\");\n"
          "  fclose(f);\n  snprintf(p, sizeof p, \"%s/fake.screen\", d);\n"
          "  f = fopen(p, \"w\");\n  fwrite(h, sizeof h, 1, f);\n  fclose(f);\n  return 0;\n}\n");
    ASSERT_EQ(bgi("build forger.c -o forger").code, 0);
#ifdef __SANITIZE_ADDRESS__
    const std::string limit; // its shadow memory needs the address space
#else
    const std::string limit = "ulimit -v 400000 && "; // KiB: a gigabyte would not fit
#endif
    const Result forged = bgi("run --headless ./forger --shot end:forged.png", limit);
    EXPECT_EQ(forged.code, 0) << forged.output;
    EXPECT_TRUE(contains(forged, "shot: end: forged.png not written: the window's picture cannot "
                                 "be read"))
        << forged.output;

    write("bad.c", "int main(void) { return nope; }\n");
    const Result bad = bgi("run --headless bad.c --shot end:bad.png");
    EXPECT_EQ(bad.code, 1);
    EXPECT_TRUE(contains(bad, "program: bad.c\nstatus: did not build\n")) << bad.output;
    EXPECT_TRUE(contains(bad, "undeclared")) << bad.output;

    const struct {
        const char* args;
        const char* error;
    } refused[] = {
        {"--keys 'a Entr'", "--keys: 'Entr' names no key"},
        {"--keys wait:x", "--keys: 'wait:x' is not wait:MILLISECONDS"},
        {"--click 1", "--click: '1' is not X,Y"},
        {"--click 1,2,thumb", "--click: '1,2,thumb' is not X,Y"},
        {"--move 1,2,3", "--move: '1,2,3' is not X,Y"},
        {"--shot soon:a.png", "--shot: 'soon:a.png' is not SECONDS:FILE.png"},
        {"--compare a.png", "--compare follows the --shot"},
        {"--shot end:a.png --compare nothere.png", "--compare: nothere.png: no such file"},
        {"--timeout 0", "--timeout: '0' is not a number of seconds"},
        {"--stdin nothere", "--stdin: nothere: no such file"},
        {"--keys", "--keys needs a value"},
    };
    for (const auto& c : refused) {
        const Result r = bgi(std::string("run --headless box.c ") + c.args);
        EXPECT_EQ(r.code, 2) << c.args;
        EXPECT_TRUE(contains(r, c.error)) << c.args << ": " << r.output;
        EXPECT_FALSE(contains(r, "program:")) << c.args << ": nothing runs";
    }
    EXPECT_TRUE(contains(bgi("run box.c --keys a"), "go with --headless"));
    EXPECT_TRUE(contains(bgi("build box.c --headless"), "--headless goes with bgi run"));
}

} // namespace
