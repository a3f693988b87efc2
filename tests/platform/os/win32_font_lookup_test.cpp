// The fonts folder beside the program comes before every other folder.
#include "os/font_lookup.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string program_folder() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return fs::path(std::string(path, n)).parent_path().string();
}

// A fonts folder beside the test program, removed at the end.
struct FontsBeside {
    std::string dir = program_folder() + "\\fonts";
    FontsBeside() { fs::create_directories(dir); }
    ~FontsBeside() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string put(const std::string& from, const std::string& name) const {
        fs::copy_file(from, dir + "\\" + name, fs::copy_options::overwrite_existing);
        return dir + "/" + name;
    }
};

TEST(Win32FontLookup, TheFontsBesideTheProgramComeFirst) {
    const std::optional<tw::os::FontFile> elsewhere =
        tw::os::font_match("Liberation Sans", 400, false);
    ASSERT_TRUE(elsewhere);
    const FontsBeside beside;
    const std::string own = beside.put(elsewhere->path, "LiberationSans-Regular.ttf");
    std::optional<tw::os::FontFile> f = tw::os::font_match("Liberation Sans", 400, false);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->path, own);
    EXPECT_EQ(f->family, "Liberation Sans");
    // Bold is not beside the program: found where it was.
    f = tw::os::font_match("Liberation Sans", 700, false);
    ASSERT_TRUE(f);
    EXPECT_NE(f->path.rfind(beside.dir, 0), 0u) << f->path;
}

} // namespace
