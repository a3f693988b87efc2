// dir.h: findfirst/findnext over a folder, fnsplit/fnmerge, mkdir both ways;
// fopen of DOS names.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dir.h"
#include "dos_path.h"

namespace {

// Runs the DOS directory calls and fopen against real files, checking results with stat where the
// system's view matters. The fixture gives each of its tests a fresh temporary folder as current
// directory, which is also the root of drive C:, so relative and drive names both land there.
// Tests fill it through make or the calls themselves, and find gathers one whole search into a
// list. The last test needs no folder, as splitting and merging names is only string work.
class DosDirectory : public testing::Test {
  protected:
    void SetUp() override {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's in place.
        char pattern[] = "/tmp/tw-dir-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        ASSERT_NE(getcwd(was_, sizeof was_), nullptr);
        ASSERT_EQ(chdir(folder_.c_str()), 0);
    }
    void TearDown() override {
        // Leaving comes first: deleting the current directory would make getcwd fail in the next
        // SetUp.
        ASSERT_EQ(chdir(was_), 0);
        ASSERT_EQ(system(("rm -rf " + folder_).c_str()), 0);
    }
    // A failed ASSERT here returns from make only; the calling test runs on.
    static void make(const char* name, const char* text) {
        FILE* f = fopen(name, "w");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
    }
    static std::vector<std::string> find(const char* pattern, int attrib) {
        std::vector<std::string> names;
        struct ffblk f;
        // Both calls return 0 for a match, so a pattern that matches nothing skips the loop and
        // gives an empty list.
        for (int done = findfirst(pattern, &f, attrib); !done; done = findnext(&f))
            names.push_back(f.ff_name);
        EXPECT_EQ(findnext(&f), -1); // and stays at its end
        return names;
    }
    std::string folder_;
    char was_[4096];
};

using Names = std::vector<std::string>;

TEST_F(DosDirectory, FindsFilesByPatternWithDosHabits) {
    make("B.DAT", "12345");
    make("a.dat", "");
    make("c.txt", "");
    make(".hidden", "");
    ASSERT_EQ(mkdir("SUB"), 0); // the DOS form, no mode
    make("SUB/x.1", "");

    // The expected lists are in byte order, capitals first ('B' is 66, 'a' is 97), although
    // matching ignores case.
    EXPECT_EQ(find("*.DAT", 0), (Names{"B.DAT", "a.dat"}));
    EXPECT_EQ(find("*.*", 0), (Names{"B.DAT", "a.dat", "c.txt"}));
    // FA_DIREC adds folders to the ordinary files instead of selecting folders alone.
    EXPECT_EQ(find("*.*", FA_DIREC), (Names{".", "..", "B.DAT", "SUB", "a.dat", "c.txt"}));
    EXPECT_EQ(find("*", FA_HIDDEN), (Names{".hidden", "B.DAT", "a.dat", "c.txt"}));
    EXPECT_EQ(find("C:SUB\\*.*", 0), (Names{"x.1"}));
    EXPECT_EQ(find("?.TXT", 0), (Names{"c.txt"}));
    EXPECT_EQ(find("*.EXE", 0), Names{});
    EXPECT_EQ(find("NOWHERE\\*.*", 0), Names{});

    struct ffblk f;
    ASSERT_EQ(findfirst("b.dat", &f, 0), 0);
    EXPECT_EQ(f.ff_fsize, 5);
    EXPECT_EQ(f.ff_attrib, FA_ARCH);
    struct stat st;
    ASSERT_EQ(stat("B.DAT", &st), 0);
    struct tm t;
    localtime_r(&st.st_mtime, &t);
    // Years count from 1980 while tm_year counts from 1900, hence the 80; 15 March 2024 packs as
    // 44 * 512 + 3 * 32 + 15 = 22639.
    EXPECT_EQ(f.ff_fdate, ((t.tm_year - 80) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    // Five bits hold the seconds, so they are halved: 31 is stored as 15 and odd seconds are lost.
    EXPECT_EQ(f.ff_ftime, (t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
    ASSERT_EQ(findfirst("S*", &f, FA_DIREC), 0);
    EXPECT_EQ(f.ff_attrib, FA_DIREC);
}

TEST_F(DosDirectory, MkdirAndFopenTakeDosPathsAndGetcurdirDropsTheRoot) {
    ASSERT_EQ(mkdir("ONE"), 0);
    ASSERT_EQ(mkdir("ONE\\TWO"), 0);
    // Mode 0700 has no group or other bits, so a usual umask leaves it unchanged for the check
    // below.
    ASSERT_EQ(mkdir("THREE", 0700), 0);
    struct stat st;
    EXPECT_EQ(stat("ONE/TWO", &st), 0);
    ASSERT_EQ(stat("THREE", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(mkdir("ONE"), -1);

    // fopen's DOS names: drive C:'s root is the current directory.
    const struct {
        const char* dos;
        const char* file;
    } names[] = {{"C:\\TOP.TXT", "TOP.TXT"},
                 {"\\ONE\\A.TXT", "ONE/A.TXT"},
                 {"c:ONE\\TWO\\B.TXT", "ONE/TWO/B.TXT"},
                 {"plain.txt", "plain.txt"}};
    for (const auto& n : names) {
        FILE* f = fopen(n.dos, "w");
        ASSERT_NE(f, nullptr) << n.dos;
        fclose(f);
        EXPECT_EQ(stat(n.file, &st), 0) << n.dos;
    }
    EXPECT_EQ(fopen("C:\\NONE\\X.TXT", "r"), nullptr);

    char dir[MAXDIR];
    ASSERT_EQ(getcurdir(0, dir), 0);
    EXPECT_EQ("/" + std::string(dir), folder_.substr(0, MAXDIR));
    // The two calls number drives differently: getcurdir takes 0 for the current drive and 1 for
    // A:, while getdisk counts A: as 0, making C: 2.
    EXPECT_EQ(getcurdir(1, dir), -1);
    EXPECT_EQ(getdisk(), 2);
}

// DOS names never leave drive C: (the current directory), find what is
// there whatever its case, and name devices in any folder and case.
TEST_F(DosDirectory, DosNamesStayOnDriveCAndMatchWhateverTheCase) {
    ASSERT_EQ(system("mkdir -p Data/Sub && echo old > Data/Scores.dat"), 0);
    // Parts that exist take the disk's case and new ones keep the typed case, so DATA\NEWDIR gives
    // Data/NEWDIR; a ".." at the root is dropped.
    const struct {
        const char* dos;
        const char* system;
    } names[] = {
        {"C:\\..\\..\\..\\etc\\passwd", "etc/passwd"},
        {"..\\X", "X"},
        {"C:\\DATA\\..\\..\\DATA\\SCORES.DAT", "Data/Scores.dat"},
        {"c:\\data\\sub\\.\\NEW.TXT", "Data/Sub/NEW.TXT"},
        {"DATA\\NEWDIR\\A.TXT", "Data/NEWDIR/A.TXT"},
        {"C:\\", "."},
        {"C:..", "."},
        {"/etc/passwd", "/etc/passwd"}, // the system's own name
    };
    for (const auto& n : names)
        EXPECT_EQ(tw::classic::system_path(n.dos), n.system) << n.dos;

    ASSERT_EQ(mkdir("C:\\..\\X"), 0);
    struct stat st;
    EXPECT_EQ(stat("X", &st), 0);
    FILE* f = fopen("C:\\DATA\\SCORES.DAT", "r");
    ASSERT_NE(f, nullptr);
    char line[16] = "";
    EXPECT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "old\n");
    fclose(f);

    using tw::classic::DosDevice;
    // The last part without its extension decides, and it must match whole: nul.txt is a device,
    // NULL is not.
    const struct {
        const char* name;
        DosDevice device;
    } devices[] = {{"NUL", DosDevice::Nul},          {"nul.txt", DosDevice::Nul},
                   {"C:\\TMP\\Con", DosDevice::Con}, {"PRN", DosDevice::Prn},
                   {"lpt1", DosDevice::Prn},         {"CONFIG.SYS", DosDevice::None},
                   {"data/nul", DosDevice::None},    {"NULL", DosDevice::None}};
    for (const auto& d : devices)
        EXPECT_EQ(tw::classic::dos_device(d.name), d.device) << d.name;
    // NUL takes anything and gives nothing; no file of that name appears.
    f = fopen("NUL", "w");
    ASSERT_NE(f, nullptr);
    // The 1 is glibc's success value for fputs, not a count of the four characters.
    EXPECT_EQ(fputs("gone", f), 1);
    fclose(f);
    f = fopen("nul.dat", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fgetc(f), EOF);
    fclose(f);
    EXPECT_NE(stat("NUL", &st), 0);
    EXPECT_NE(stat("nul.dat", &st), 0);
    // PRN without printing commands fails plainly.
    const std::string path = getenv("PATH");
    // With only the test folder in PATH no printing command can be found. It must be restored
    // afterwards, since TearDown runs rm through the shell.
    setenv("PATH", folder_.c_str(), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(fopen("PRN", "w"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(said, "tarnwick: cannot print to PRN: no printing commands (lp, lpstat) are "
                    "installed\n");
    EXPECT_NE(stat("PRN", &st), 0);
}

TEST(DosNames, FnsplitAndFnmerge) {
    const struct {
        const char* path;
        const char *drive, *dir, *name, *ext;
        int flags;
    } cases[] = {
        {"C:\\TC\\BIN\\TCC.EXE", "C:", "\\TC\\BIN\\", "TCC", ".EXE",
         DRIVE | DIRECTORY | FILENAME | EXTENSION},
        {"*.C", "", "", "*", ".C", WILDCARDS | FILENAME | EXTENSION},
        {"saves/game1", "", "saves/", "game1", "", DIRECTORY | FILENAME},
        {"A:", "A:", "", "", "", DRIVE},
        {"averylongname.text", "", "", "averylon", ".tex", FILENAME | EXTENSION},
    };
    // Long parts are cut to eight characters of name and a dot with three of extension, so
    // averylongname.text gives averylon and .tex.
    for (const auto& c : cases) {
        char drive[MAXDRIVE], dir[MAXDIR], name[MAXFILE], ext[MAXEXT];
        EXPECT_EQ(fnsplit(c.path, drive, dir, name, ext), c.flags) << c.path;
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
    char path[MAXPATH];
    // fnmerge supplies the missing colon, closing backslash and dot; the next call shows that a
    // dot already there is not doubled.
    fnmerge(path, "C", "\\TC", "SCORES", "BAK");
    EXPECT_STREQ(path, "C:\\TC\\SCORES.BAK");
    fnmerge(path, "", "", "NAME", ".DAT");
    EXPECT_STREQ(path, "NAME.DAT");
    EXPECT_EQ(fnsplit(NULL, NULL, NULL, NULL, NULL), 0);
}

} // namespace
