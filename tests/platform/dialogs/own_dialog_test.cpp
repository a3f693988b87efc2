// The library's own dialogs, for desktops without zenity or kdialog,
// answered by key presses: a folder's files to open or save, a printer to
// print on.
#include "dialogs/own_dialog.h"

#include "tarnwick_test.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

class OwnDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("CUPS_SERVER", "/nonexistent/tarnwick-cups.sock", 1);
        twtest_use_headless();
        twtest_dialog_reset();
        twtest_remove_virtual_printers();
        twtest_use_own_dialogs(1);
        char pattern[] = "/tmp/tw-own-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        for (const char* name : {"b.PNG", "a.bmp", "notes.txt"})
            std::ofstream(dir_ + "/" + name) << "x";
    }
    void TearDown() override {
        twtest_use_own_dialogs(0);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // Presses the keys in the dialog once it shows: virtual keys as
    // WM_KEYDOWN, characters as WM_CHAR.
    static void Press(const std::vector<std::pair<bool, unsigned>>& keys) {
        HWND dialog = NULL;
        for (int i = 0; i < 500 && !(dialog = tw::dialogs::own_dialog_window()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_NE(dialog, nullptr);
        for (const auto& [virtual_key, code] : keys)
            PostMessageA(dialog, virtual_key ? WM_KEYDOWN : WM_CHAR, code, 0);
    }
    static std::pair<bool, unsigned> Key(unsigned vk) { return {true, vk}; }
    static std::pair<bool, unsigned> Char(char c) { return {false, static_cast<unsigned char>(c)}; }
    std::string dir_;
};

// Open lists the files the filter takes; Down chooses, Enter opens; Escape
// cancels. Save takes a typed name.
TEST_F(OwnDialog, FileDialogsByKeys) {
    const struct {
        bool save;
        std::vector<std::pair<bool, unsigned>> keys;
        bool ok;
        std::string file;
    } cases[] = {
        {false, {Key(VK_DOWN), Key(VK_DOWN), Char('\r')}, true, dir_ + "/b.PNG"},
        {false,
         {Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN), Key(VK_UP), Char('\r')},
         true,
         dir_ + "/a.bmp"},
        {false, {Key(VK_DOWN), Char(27)}, false, ""},
        {true,
         {Char('n'), Char('e'), Char('x'), Char(8), Char('w'), Char('\r')},
         true,
         dir_ + "/new"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        char name[261] = "";
        const std::string initial = dir_;
        OPENFILENAMEA ofn;
        std::memset(&ofn, 0, sizeof ofn);
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFilter = "Pictures\0*.BMP;*.PNG\0All\0*.*\0";
        ofn.lpstrFile = name;
        ofn.nMaxFile = sizeof name;
        ofn.lpstrInitialDir = initial.c_str();
        ofn.Flags = c.save ? 0 : OFN_FILEMUSTEXIST;
        BOOL ok = FALSE;
        std::thread asker([&] { ok = c.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn); });
        Press(c.keys);
        asker.join();
        EXPECT_EQ(ok != FALSE, c.ok);
        if (c.ok) EXPECT_EQ(std::string(name), c.file);
        EXPECT_EQ(tw::dialogs::own_dialog_window(), nullptr);
    }
}

// The print dialog lists the printers and opens on the default one.
TEST_F(OwnDialog, PrintDialogChoosesAPrinterByKeys) {
    ASSERT_TRUE(twtest_add_virtual_printer("first", 300, 300, 0, nullptr));
    ASSERT_TRUE(twtest_add_virtual_printer("second", 600, 600, 0, nullptr));
    PRINTDLGA pd;
    std::memset(&pd, 0, sizeof pd);
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDC;
    BOOL ok = FALSE;
    std::thread asker([&] { ok = PrintDlgA(&pd); });
    Press({Key(VK_DOWN), Char('\r')});
    asker.join();
    ASSERT_TRUE(ok);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, LOGPIXELSX), 600);
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
}

} // namespace
