// The table of known font files: the style asked for, else the nearest;
// the system's family of the same measures where the family's own files
// are missing; the first folder that holds a file.
#include "os/font_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using tw::os::font_table::installed;
using tw::os::font_table::match;

struct Folders {
    std::vector<std::string> dirs;
    Folders() {
        const fs::path base =
            fs::temp_directory_path() / ("tw_font_table_" + std::to_string(std::rand()) + "_" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        for (const char* d : {"first", "second"}) {
            fs::create_directories(base / d);
            dirs.push_back((base / d).string());
        }
    }
    ~Folders() {
        std::error_code ec;
        fs::remove_all(fs::path(dirs[0]).parent_path(), ec);
    }
    void put(int folder, const char* file) const {
        std::ofstream(dirs[folder] + "/" + file) << "x";
    }
    std::string path(int folder, const char* file) const { return dirs[folder] + "/" + file; }
};

TEST(FontTable, SystemFamilyStandsInAndNearestStyleIsTaken) {
    Folders f;
    f.put(1, "arial.ttf");
    f.put(1, "arialbd.ttf");
    f.put(1, "LiberationMono-Regular.ttf");
    f.put(0, "cour.ttf");
    struct Case {
        const char* family;
        int weight;
        bool italic;
        int folder;
        const char* file;
        const char* served;
    } cases[] = {
        {"Liberation Sans", 400, false, 1, "arial.ttf", "Liberation Sans"},
        {"liberation sans", 700, false, 1, "arialbd.ttf", "Liberation Sans"},
        // No italic of either: the upright of the same weight.
        {"Liberation Sans", 700, true, 1, "arialbd.ttf", "Liberation Sans"},
        // The family's own file comes before the stand-in, in any folder.
        {"Liberation Mono", 400, false, 1, "LiberationMono-Regular.ttf", "Liberation Mono"},
        // A family with no file here: the first of the table that has one.
        {"DejaVu Sans", 400, false, 1, "arial.ttf", "Liberation Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.weight));
        const std::optional<tw::os::FontFile> got = match(f.dirs, c.family, c.weight, c.italic);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->path, f.path(c.folder, c.file));
        EXPECT_EQ(got->family, c.served);
    }
    EXPECT_FALSE(installed(f.dirs, "Liberation Serif"));
    EXPECT_TRUE(installed(f.dirs, "LIBERATION MONO"));
}

TEST(FontTable, TheFirstFolderHoldingTheFileWins) {
    Folders f;
    f.put(0, "LiberationSerif-Bold.ttf");
    f.put(1, "LiberationSerif-Bold.ttf");
    f.put(1, "LiberationSerif-Regular.ttf");
    EXPECT_EQ(match(f.dirs, "Liberation Serif", 700, false)->path,
              f.path(0, "LiberationSerif-Bold.ttf"));
    EXPECT_EQ(match(f.dirs, "Liberation Serif", 400, false)->path,
              f.path(1, "LiberationSerif-Regular.ttf"));
    EXPECT_FALSE(match(std::vector<std::string>{}, "Liberation Serif", 400, false));
}

} // namespace
