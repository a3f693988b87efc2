// The desktop's dialogs on a real display, played by a stand-in "zenity" on
// PATH that records its arguments and answers after a pause.
#include "graphics.h"
#include "window/window_data.h"
#include "tarnwick_test.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The condition gets one more test after the deadline, so false means that it did not hold even at
// the end.
bool wait_until(const std::function<bool()>& done, int timeout_ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// Each test gets its own directory with a shell script named after the dialog tool, placed first
// on PATH so that the library starts it instead of a real one. Tests steer the script through
// environment variables, which stay set in the process, so each test sets its own answer before it
// opens a dialog.
class DesktopDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        // After a skip dir_ is still empty, which keeps TearDown from removing anything.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        // A socket that does not exist keeps the machine's own printers out of the list, since the
        // tests compare the listed printers exactly.
        setenv("CUPS_SERVER", "/nonexistent/tarnwick-cups.sock", 1);
        char tmpl[] = "/tmp/tw-desktop-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // The script writes its arguments before it sleeps, so a test can tell that the dialog has
        // started while it is still open. An empty answer makes it exit with 1, as a cancelled
        // dialog does. The temporary stream closes at the end of the statement, so the script is
        // complete before it can be run.
        std::ofstream(dir_ + "/" + tool_) << "#!/bin/sh\n"
                                             "printf '%s\\n' \"$@\" > \"$TW_FAKE_DIALOG_ARGS\"\n"
                                             "sleep \"$TW_FAKE_DIALOG_DELAY\"\n"
                                             "[ -n \"$TW_FAKE_DIALOG_ANSWER\" ] || exit 1\n"
                                             "printf '%s\\n' \"$TW_FAKE_DIALOG_ANSWER\"\n";
        ASSERT_EQ(chmod((dir_ + "/" + tool_).c_str(), 0755), 0);
        setenv("PATH", (dir_ + ":" + std::getenv("PATH")).c_str(), 1);
        setenv("TW_FAKE_DIALOG_ARGS", args_file().c_str(), 1);
        setenv("TW_FAKE_DIALOG_DELAY", "0", 1);
    }
    void TearDown() override {
        closegraph(ALL_WINDOWS);
        if (!dir_.empty()) std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string args_file() const { return dir_ + "/args"; }
    // Gives the arguments of the latest run, one per line, as each run overwrites the file. Before
    // the first run there is no file and the result is empty, so this can be polled.
    std::vector<std::string> args() const {
        std::ifstream f(args_file());
        std::vector<std::string> lines;
        for (std::string line; std::getline(f, line);)
            lines.push_back(line);
        return lines;
    }
    // A dialog record on `name` (261 bytes) with a filter and flags.
    static OPENFILENAMEA Record(char* name, const char* filter, DWORD flags) {
        OPENFILENAMEA ofn{};
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFilter = filter;
        // The record only points to the caller's buffer, which must outlive it and really hold the
        // 261 bytes claimed below.
        ofn.lpstrFile = name;
        ofn.nMaxFile = 261;
        ofn.Flags = flags;
        return ofn;
    }
    static bool has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    std::string tool_ = "zenity";
    std::string dir_;
};

class KdeDialog : public DesktopDialog {
  protected:
    // The tool's name has to change before the base SetUp, which writes the script under that
    // name. The search for zenity comes first, while PATH does not yet hold this test's directory.
    void SetUp() override {
        if (std::system("command -v zenity >/dev/null 2>&1") == 0)
            GTEST_SKIP() << "zenity is installed and comes first";
        tool_ = "kdialog";
        DesktopDialog::SetUp();
    }
};

// While the print dialog is open on the window's thread, the window keeps
// showing what is drawn and its keys wait; the dialog lists the printers
// with the default one selected.
TEST_F(DesktopDialog, PrintDialogIsModalOnTheWindowThread) {
    // The first printer is the one expected to be preselected, while the answer below is the
    // other, so a job on "beta" proves that the dialog's choice was used.
    ASSERT_TRUE(twtest_add_virtual_printer("alpha", 300, 300, 0, nullptr));
    ASSERT_TRUE(twtest_add_virtual_printer("beta", 300, 300, 0, nullptr));
    setenv("TW_FAKE_DIALOG_ANSWER", "beta", 1);
    // The pause must be longer than the 1000 ms allowed for the repaint below, or the dialog could
    // close before the checks that need it open.
    setenv("TW_FAKE_DIALOG_DELAY", "1.5", 1);
    const int window = initwindow(200, 150, "Desk");
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    // The window's own menu command, posted as the display delivers it.
    PostMessageA(BGI__WindowTable[window], WM_SYSCOMMAND, 1, 0);
    ASSERT_TRUE(wait_until([&] { return args().size() > 3; }, 5000)) << "no dialog started";

    setfillstyle(SOLID_FILL, COLOR(255, 0, 0));
    bar(0, 0, 200, 150);
    twtest_key_press(window, 'A', 'a');
    uint32_t px[200 * 150];
    int w = 0, h = 0;
    EXPECT_TRUE(wait_until(
        [&] {
            // Index 75 * 200 + 100 is the pixel at (100, 75), the middle of the window, which the
            // red bar covers.
            return twtest_screenshot(window, px, 200 * 150, &w, &h) &&
                   px[75 * 200 + 100] == 0xFF0000;
        },
        1000))
        << "the window was not repainted while the dialog was open";
    EXPECT_EQ(twtest_printed_job_count(), 0); // the dialog is still open
    EXPECT_FALSE(kbhit());                    // and the key waits

    // The job appears once the script has answered, and only after that is the key that waited
    // handed to the program.
    ASSERT_TRUE(wait_until([] { return twtest_printed_job_count() == 1; }, 10000));
    EXPECT_TRUE(wait_until([] { return kbhit() != 0; }, 5000));
    EXPECT_EQ(getch(), 'a');

    const std::vector<std::string> a = args();
    EXPECT_TRUE(has(a, "--radiolist"));
    // The default printer is the one selected.
    const std::vector<std::string> rows(a.end() - 4, a.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"TRUE", "alpha", "FALSE", "beta"}));
    char printer[16];
    twtest_printed_job(0, printer, sizeof printer, nullptr, 0, nullptr);
    EXPECT_STREQ(printer, "beta");
}

TEST_F(DesktopDialog, OpenDialogOffersFilesWhateverTheirCase) {
    const std::string path = dir_ + "/pic.bmp";
    std::ofstream(path) << "x";
    setenv("TW_FAKE_DIALOG_ANSWER", path.c_str(), 1);
    char name[261] = "";
    // The filter is a label and its patterns, each ended by a zero byte. The literal's own
    // terminator adds the second zero that closes the list.
    OPENFILENAMEA ofn = Record(name, "Image files (*.bmp, *.gif)\0*.BMP;*.GIF\0",
                               OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST);
    ASSERT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(std::string(name), path);
    const std::vector<std::string> a = args();
    EXPECT_TRUE(has(a, "--file-selection"));
    EXPECT_FALSE(has(a, "--save"));
    // Every letter of a pattern becomes a pair, B to [bB], so that pic.bmp matches *.BMP, and the
    // semicolon between patterns becomes a space.
    EXPECT_TRUE(has(a, "--file-filter=Image files (*.bmp, *.gif) | *.[bB][mM][pP] *.[gG][iI][fF]"))
        << a.size();

    setenv("TW_FAKE_DIALOG_ANSWER", "", 1); // the user cancels
    EXPECT_FALSE(GetSaveFileNameA(&ofn));
    // Both a cancel and an error return false; an extended error of 0 is what marks this as a
    // cancel.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_TRUE(has(args(), "--save"));
}

TEST_F(KdeDialog, SaveAndPrintDialogsTakeTheirArguments) {
    const std::string path = dir_ + "/shot.bmp";
    setenv("TW_FAKE_DIALOG_ANSWER", path.c_str(), 1);
    char name[261] = "";
    OPENFILENAMEA ofn =
        Record(name, "Bitmap files (*.bmp)\0*.BMP\0", OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
    ASSERT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(std::string(name), path);
    // The whole list is compared, so order counts. kdialog takes the patterns before the label,
    // the reverse of zenity's filter, and the empty file name leaves "." as the place to start.
    EXPECT_EQ(args(), (std::vector<std::string>{"--title", "Save As", "--getsavefilename", ".",
                                                "*.[bB][mM][pP]|Bitmap files (*.bmp)"}));

    ASSERT_TRUE(twtest_add_virtual_printer("only", 300, 300, 0, nullptr));
    setenv("TW_FAKE_DIALOG_ANSWER", "only", 1);
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDC;
    ASSERT_TRUE(PrintDlgA(&pd));
    // A radiolist row is a tag, a label and a state. The printer's name serves as both tag and
    // label, and the only printer is switched on.
    EXPECT_EQ(args(), (std::vector<std::string>{"--title", "Print", "--radiolist",
                                                "Printer:", "only", "only", "on"}));
    // PrintDlgA hands the device context and both memory blocks over to the caller, who has to
    // release them.
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
}

} // namespace
