// writeimagefile: the save dialog and its extension rule, the rectangle
// clamped to the window, the page chosen, 24-bit files, and the menu's
// "Save image as..." on its own window.
#include "print_window.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#ifndef __EMSCRIPTEN__
#include <sys/mount.h>
#endif
#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// The parts of a BMP file the tests look at.
struct Bmp {
    // Stays false unless ReadBmp finds a complete 24-bit file; At() relies on that and does no
    // range checks of its own.
    bool ok = false;
    int width = 0, height = 0, bits = 0;
    uint32_t offset = 0, colors_used = 0;
    std::vector<uint8_t> bytes;
    // Pixel (x, y) counted from the top row, 0x00RRGGBB (24-bit files).
    uint32_t At(int x, int y) const {
        // Rows are padded to a multiple of 4 bytes: a width of 6 gives 18 bytes of pixels and a
        // row of 20.
        const size_t row = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
        // Rows are stored from the bottom up, so the top row, y = 0, is the last one in the file.
        const size_t at = offset + (height - 1 - y) * row + static_cast<size_t>(x) * 3;
        // A pixel's bytes are in the order blue, green, red.
        return uint32_t{bytes[at + 2]} << 16 | uint32_t{bytes[at + 1]} << 8 | bytes[at];
    }
};

// Copies the bytes because a field may be unaligned, such as the one at offset 10. The caller
// makes sure that at + 4 bytes exist.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

// A file that is missing or too short comes back with ok false and whatever bytes were read, so
// callers can test ok without checking that the file exists.
Bmp ReadBmp(const std::string& path) {
    Bmp bmp;
    std::ifstream f(path, std::ios::binary);
    bmp.bytes.assign(std::istreambuf_iterator<char>(f), {});
    // 54 bytes are the 14 of the file header and the 40 of the info header; below that the fixed
    // offsets that follow would read past the end.
    if (bmp.bytes.size() < 54 || bmp.bytes[0] != 'B' || bmp.bytes[1] != 'M') return bmp;
    bmp.offset = U32(bmp.bytes, 10);
    bmp.width = static_cast<int32_t>(U32(bmp.bytes, 18));
    bmp.height = static_cast<int32_t>(U32(bmp.bytes, 22));
    bmp.bits = bmp.bytes[28] | bmp.bytes[29] << 8;
    bmp.colors_used = U32(bmp.bytes, 46);
    const size_t row = (static_cast<size_t>(bmp.width) * 3 + 3) / 4 * 4;
    // Also requires every row to be present, so a file cut short does not count as saved.
    bmp.ok = bmp.bits == 24 && bmp.offset + row * bmp.height <= bmp.bytes.size();
    return bmp;
}

// Gives each test its own empty folder, so that Files() shows exactly what a save left behind.
class SaveImage : public PrintWindow {
  protected:
    void SetUp() override {
        PrintWindow::SetUp();
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/tw-save-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        PrintWindow::TearDown();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // Names starting with a dot are left out, which also drops "." and "..". The order is that of
    // the directory, not sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        if (DIR* d = opendir(dir_.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
    std::string dir_;
};

// Only a name that already ends in .bmp is kept; any other gets .BMP appended, even after another
// extension, so photo.jpeg becomes photo.jpeg.BMP.
TEST_F(SaveImage, DialogNamesGetTheExtensionRule) {
    Open("Names");
    const struct {
        const char* answer;
        const char* file;
    } cases[] = {{"pic", "pic.BMP"},
                 {"pic.bmp", "pic.bmp"},
                 {"photo.jpeg", "photo.jpeg.BMP"},
                 {"a.b", "a.b.BMP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Has to be queued before the call, because a NULL file name makes writeimagefile ask at
        // once.
        twtest_answer_next_file_dialog((dir_ + "/" + c.answer).c_str());
        writeimagefile(NULL, 0, 0, 9, 9, false, NULL);
        EXPECT_TRUE(ReadBmp(dir_ + "/" + c.file).ok);
        std::remove((dir_ + "/" + c.file).c_str());
        // Once the expected file is removed nothing may be left, so the save wrote that one file
        // and no other, such as one under the name without extension.
        EXPECT_TRUE(Files().empty());
    }
    twtest_dialog d{};
    ASSERT_EQ(twtest_dialog_get(0, &d), 1);
    EXPECT_EQ(d.kind, TWTEST_SAVE_DIALOG);
    EXPECT_STREQ(d.filter, "Bitmap files (*.bmp)|*.BMP");
    EXPECT_EQ(d.flags, unsigned(OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                                OFN_NOREADONLYRETURN));
    // A name given by the caller is used as it is.
    writeimagefile((dir_ + "/given").c_str(), 0, 0, 9, 9, false, NULL);
    EXPECT_EQ(Files(), std::vector<std::string>{"given"});
}

TEST_F(SaveImage, RectanglesAreClampedToTheWindowAndTakenFromTheChosenPage) {
    Open("Rectangles");
    // Corners are inclusive, so equal corners give one pixel. For {10, 20, 5, 30} the size is |5 -
    // 10| + 1 = 6 by 30 - 20 + 1 = 11, taken from x 10..15. Corners beyond the window are cut to
    // 0..639 and 0..479.
    const struct {
        int l, t, r, b;
        bool active;
        int width, height, x0, y0; // size and the page pixel of the file's first one
    } cases[] = {
        {0, 0, INT_MAX, INT_MAX, false, 640, 480, 0, 0},
        {-50, -50, 10000, 10000, false, 640, 480, 0, 0},
        {10, 10, 10, 10, false, 1, 1, 10, 10},
        {10, 20, 5, 30, false, 6, 11, 10, 20}, // right before left: starts at x = 10
        {0, 0, INT_MAX, INT_MAX, true, 640, 480, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.l) + "," + std::to_string(c.r) + (c.active ? " active" : ""));
        const std::string path = dir_ + "/r.bmp";
        writeimagefile(path.c_str(), c.l, c.t, c.r, c.b, c.active, NULL);
        const Bmp bmp = ReadBmp(path);
        ASSERT_TRUE(bmp.ok);
        EXPECT_EQ(bmp.width, c.width);
        EXPECT_EQ(bmp.height, c.height);
        EXPECT_EQ(bmp.colors_used, 0u);
        EXPECT_EQ(bmp.offset, 54u); // no colour table
        // Open() puts different pictures on visual page 0 and active page 1, so a save from the
        // wrong page shows in the pixels.
        const int page = c.active ? 1 : 0;
        // Checks the four corner pixels, which is enough to catch a shifted or flipped picture;
        // for the 1 x 1 case all four are the same pixel.
        for (int y : {0, c.height - 1})
            for (int x : {0, c.width - 1})
                EXPECT_EQ(bmp.At(x, y), Expected(page, c.x0 + x, c.y0 + y)) << x << "," << y;
        std::remove(path.c_str());
    }
}

TEST_F(SaveImage, MenuSavesItsOwnWindowsVisualPageAndCancelWritesNothing) {
    const int own = Open("Own");
    // The newer window has another size, so saving it instead of `own` would show as 100 x 80.
    initwindow(100, 80, "Other");
    twtest_answer_next_file_dialog(nullptr);
    // SendMessage returns after the message has been handled, so the folder can be examined on the
    // next line.
    EXPECT_EQ(SendMessageA(Hwnd(own), WM_SYSCOMMAND, 4, 0), 0);
    EXPECT_TRUE(Files().empty());

    twtest_answer_next_file_dialog((dir_ + "/menu").c_str());
    SendMessageA(Hwnd(own), WM_SYSCOMMAND, 4, 0);
    const Bmp bmp = ReadBmp(dir_ + "/menu.BMP");
    ASSERT_TRUE(bmp.ok);
    EXPECT_EQ(bmp.width, 640);
    EXPECT_EQ(bmp.height, 480);
    EXPECT_EQ(bmp.At(600, 5), Expected(0, 600, 5));
    // One dialog for the cancelled save and one for the completed one.
    EXPECT_EQ(twtest_dialog_count(), 2);
}

// A failed save leaves the old file as it was, says why in one line and
// sets graphresult; nothing but the old file stays in the folder.
TEST_F(SaveImage, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    Open("Failures");
    // Mount point for a small file system, so that running out of space can be provoked without
    // filling the real disk.
    const std::string full = dir_ + "/full";
    ASSERT_EQ(mkdir(full.c_str(), 0755), 0);
#ifdef __EMSCRIPTEN__
    // The browser's file systems have neither mounts nor FIFOs.
    const bool mounted = false, fifos = false;
#else
    // 128 KiB: room for the old picture of 100 x 100, not for a new 640 x 480 one.
    const bool mounted = mount("tmpfs", full.c_str(), "tmpfs", 0, "size=128k") == 0;
    const bool fifos = true;
#endif
    const std::string fifo = dir_ + "/fifo";
    if (fifos) ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Rows with needs_mount first save a small picture, which the failing save must then leave
    // alone.
    const struct {
        std::string name;
        bool needs_mount;
        const char* reason;
    } cases[] = {
        {full + "/old.bmp", true, "not enough space"},
        {dir_ + "/missing/dir/pic.bmp", false, "folder does not exist"},
        {fifo, false, "not a regular file"},
        {dir_, false, "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needs_mount && !mounted) {
            std::printf("no tmpfs (needs privileges): the full disk is not tried\n");
            continue;
        }
        // Without a FIFO this is just an unused name in an existing folder, and nothing about it
        // would be irregular.
        if (c.name == fifo && !fifos) continue;
        std::vector<uint8_t> before;
        if (c.needs_mount) {
            // 100 x 100 pixels take 54 + 30000 bytes and fit into the 131072 available; the 640 x
            // 480 save below needs 54 + 921600.
            writeimagefile(c.name.c_str(), 0, 0, 99, 99, false, NULL);
            before = ReadBmp(c.name).bytes;
        }
        // Clears any code left by the previous case or by the small save.
        graphresult();
        testing::internal::CaptureStderr();
        writeimagefile(c.name.c_str(), 0, 0, INT_MAX, INT_MAX, false, NULL);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(graphresult(), grIOerror);
        EXPECT_EQ(said.find("tarnwick: cannot save " + c.name + ": "), 0u) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        if (c.needs_mount) {
            const Bmp bmp = ReadBmp(c.name);
            EXPECT_EQ(bmp.bytes, before);
            EXPECT_EQ(bmp.width, 100);
            // Files() lists only dir_, so the mounted folder is counted here; a second entry would
            // be a partial file left by the failed save.
            DIR* d = opendir(full.c_str());
            int entries = 0;
            while (dirent* e = readdir(d))
                entries += e->d_name[0] != '.';
            closedir(d);
            EXPECT_EQ(entries, 1);
        }
    }
    struct stat st;
    // The FIFO must still be there and still be one, neither deleted nor replaced by a picture.
    EXPECT_EQ(stat(fifo.c_str(), &st), fifos ? 0 : -1);
    // st is filled in only if stat succeeded, so !fifos has to be tested first.
    EXPECT_TRUE(!fifos || S_ISFIFO(st.st_mode));
#ifndef __EMSCRIPTEN__
    // A mount point in use cannot be removed, so this has to come before the rm -rf in TearDown.
    if (mounted) umount(full.c_str());
#endif
}

} // namespace
