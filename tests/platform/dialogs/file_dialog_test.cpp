/*
 * Drives GetOpenFileNameA and GetSaveFileNameA without a desktop, and checks filter parsing and
 * pattern matching on their own. A dialog test sets up the shared record, queues an answer, makes
 * the call and then looks at the name buffer, CommDlgExtendedError or the logged request. The
 * answer has to be queued before the call, because a headless screen cancels a dialog that has
 * none. The record points into a name buffer owned by the fixture, and each fixture test works in
 * a fresh temporary folder that is removed afterwards.
 */
#include "dialogs/filter_list.h"

#include "tarnwick_test.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The zero inside separates description from patterns. The written zero at the end and the
// literal's own terminator together form the double zero that closes the list.
const char kImageFilter[] = "Image files (*.bmp, *.gif, *.jpg, *.ico, *.emf, *.wmf)\0"
                            "*.BMP;*.GIF;*.JPG;*.ICO;*.EMF;*.WMF\0";
const char kBitmapFilter[] = "Bitmap files (*.bmp)\0*.BMP\0";

class FileDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        twtest_use_headless();
        twtest_dialog_reset();
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/tw-dialog-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::memset(name, 0, sizeof name);
        std::memset(&ofn, 0, sizeof ofn);
        ofn.lStructSize = sizeof ofn;
        ofn.lpstrFile = name;
        ofn.nMaxFile = sizeof name;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string touch(const std::string& file) {
        std::string path = dir + "/" + file;
        FILE* f = std::fopen(path.c_str(), "w");
        if (f) std::fclose(f);
        return path;
    }
    // Reads the newest log entry, at index count - 1, so at least one dialog must have been asked
    // since SetUp reset the log.
    twtest_dialog last() {
        twtest_dialog d{};
        EXPECT_EQ(twtest_dialog_get(twtest_dialog_count() - 1, &d), 1);
        return d;
    }
    std::string dir;
    char name[261];
    OPENFILENAMEA ofn;
};

TEST_F(FileDialog, OpenAnswersAnExistingFileAndLogsWhatItWasAsked) {
    const std::string path = touch("pic.bmp");
    ofn.lpstrFilter = kImageFilter;
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    twtest_answer_next_file_dialog(path.c_str());
    ASSERT_TRUE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(std::string(name), path);
    // Both offsets are indexes into the name buffer: the first just past the last slash, the
    // second just past the dot. With a 21-character folder path, "pic.bmp" starts at 22 and "bmp"
    // at 26.
    EXPECT_EQ(std::string(name + ofn.nFileOffset), "pic.bmp");
    EXPECT_EQ(std::string(name + ofn.nFileExtension), "bmp");

    const twtest_dialog d = last();
    EXPECT_EQ(d.kind, TWTEST_OPEN_DIALOG);
    EXPECT_EQ(d.flags, unsigned(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));
    // The log writes the list's inner zeros as bars and drops the closing ones, so one string
    // comparison covers the whole filter.
    EXPECT_STREQ(d.filter, "Image files (*.bmp, *.gif, *.jpg, *.ico, *.emf, *.wmf)|"
                           "*.BMP;*.GIF;*.JPG;*.ICO;*.EMF;*.WMF");
}

TEST_F(FileDialog, SaveTakesANewNameInAnExistingFolder) {
    const unsigned flags =
        OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;
    ofn.lpstrFilter = kBitmapFilter;
    ofn.Flags = flags;
    // Only the folder exists. That satisfies OFN_PATHMUSTEXIST, and with no default extension in
    // the record the name comes back as answered.
    const std::string path = dir + "/shot";
    twtest_answer_next_file_dialog(path.c_str());
    ASSERT_TRUE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(std::string(name), path);
    EXPECT_EQ(ofn.nFileExtension, path.size()); // no extension: the terminating zero
    const twtest_dialog d = last();
    EXPECT_EQ(d.kind, TWTEST_SAVE_DIALOG);
    EXPECT_EQ(d.flags, flags);
    EXPECT_STREQ(d.filter, "Bitmap files (*.bmp)|*.BMP");
}

// Names the flags refuse fail without an error code of a cancel.
TEST_F(FileDialog, RefusedNames) {
    struct Case {
        bool save;
        DWORD flags;
        std::string answer;
    };
    const std::string missing_dir = dir + "/nope/pic.bmp";
    const Case cases[] = {
        {false, OFN_FILEMUSTEXIST, dir + "/missing.bmp"},
        {false, OFN_FILEMUSTEXIST, dir}, // a folder is no file
        {true, OFN_PATHMUSTEXIST, missing_dir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ofn.Flags = c.flags;
        twtest_answer_next_file_dialog(c.answer.c_str());
        EXPECT_FALSE(c.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn));
        EXPECT_EQ(CommDlgExtendedError(), FNERR_INVALIDFILENAME);
    }
    struct stat st;
    EXPECT_NE(stat(missing_dir.c_str(), &st), 0); // nothing was created
}

TEST_F(FileDialog, CancelAndBadRecords) {
    // A null answer plays the user pressing Cancel. The call fails as it does for an error, and
    // only the zero error code tells the two apart.
    twtest_answer_next_file_dialog(nullptr);
    EXPECT_FALSE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_STREQ(name, "");

    ofn.lStructSize = 12;
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    ofn.lStructSize = OPENFILENAME_SIZE_CLASSIC; // the classic size is accepted
    ofn.lpstrFile = nullptr;
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    // Getting this code and not CDERR_STRUCTSIZE shows that the classic size passed the size check
    // and the null buffer stopped the call.
    EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
}

TEST_F(FileDialog, TooSmallABufferReportsTheSizeNeeded) {
    const std::string path = dir + "/a-rather-long-file-name.bmp";
    ofn.nMaxFile = 8;
    twtest_answer_next_file_dialog(path.c_str());
    EXPECT_FALSE(GetSaveFileNameA(&ofn));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
    // The buffer cannot hold the path, so its first two bytes carry the required size as a WORD,
    // terminating zero included. A 21-character folder, a slash and this 27-character name make
    // 49, so 50 is reported.
    WORD need = 0;
    std::memcpy(&need, name, sizeof need);
    EXPECT_EQ(need, path.size() + 1);
}

TEST_F(FileDialog, DefaultExtensionOnlyWhenTheNameHasNone) {
    // The extension is given without its dot, which the dialog adds: "plain" becomes "plain.bmp",
    // while "has.jpg" stays as it is.
    ofn.lpstrDefExt = "bmp";
    for (const char* file : {"plain", "has.jpg"}) {
        const std::string path = dir + "/" + file;
        twtest_answer_next_file_dialog(path.c_str());
        ASSERT_TRUE(GetSaveFileNameA(&ofn));
        EXPECT_EQ(std::string(name), path + (std::strchr(file, '.') ? "" : ".bmp"));
    }
}

// Without a desktop the dialog is cancelled and stderr says why, once.
TEST_F(FileDialog, HeadlessScreenCancelsWithOneLine) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(GetOpenFileNameA(&ofn));
    EXPECT_FALSE(GetSaveFileNameA(&ofn));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("headless"), std::string::npos) << err;
    // The first newline is also the last character, so both calls together wrote exactly one line.
    // Both are still logged as dialogs.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_EQ(twtest_dialog_count(), 2);
}

TEST(Filters, ParsedPatternsMatchIgnoringCase) {
    const auto filters = tw::dialogs::parse_filters(kImageFilter);
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(filters[0].patterns.size(), 6u);
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // Brackets are literal in these patterns, so "[x]*.gif" has to match a name that starts with
    // "[x]", where a plain glob would read a set of one character. "*.*" needs a real dot, and "*"
    // takes even an empty name.
    const Case cases[] = {
        {"*.BMP", "pic.bmp", true},   {"*.BMP", "PIC.Bmp", true},
        {"*.BMP", "pic.bmpx", false}, {"*.jpg", "a.JPG", true},
        {"*.BMP", "bmp", false},      {"[x]*.gif", "[x]1.GIF", true},
        {"*.B?P", "pic.bzp", true},   {"*", "", true},
        {"a*b*c", "aXbYbc", true},    {"a*b*c", "aXbYcb", false},
        {"*.*", "noext", false},
    };
    for (const Case& c : cases) {
        // fnmatch gets no case flag here, so ignoring case has to come from the glob itself. It
        // returns 0 for a match.
        const std::string glob = tw::dialogs::caseless_glob(c.pattern);
        EXPECT_EQ(fnmatch(glob.c_str(), c.name, 0) == 0, c.match) << c.pattern << " " << c.name;
        // The folder listing's own matcher, where fnmatch is missing.
        EXPECT_EQ(tw::dialogs::pattern_matches(c.pattern, c.name), c.match)
            << c.pattern << " " << c.name;
    }
    EXPECT_TRUE(tw::dialogs::parse_filters(nullptr).empty());
    // A description without a pattern is dropped.
    EXPECT_TRUE(tw::dialogs::parse_filters("Lonely\0\0").empty());
}

} // namespace
