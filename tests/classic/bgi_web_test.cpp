// bgi web's own parts: the files the server gives for a request's path, the
// description of the library's browser build, the workers a program starts
// with and the site folder it makes.
#include "web_serve.h"
#include "web_site.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Checks bgi's web functions against real folders on disk and small source strings. Folder gives a
// test a fresh temporary directory, which goes with everything in it when the object leaves scope.
// Tests fill such folders through write, pass their paths to the bgi functions, then compare the
// returned values, the error texts or the files read back. Some tests build up state in steps, so
// a later check may depend on files that an earlier step wrote.
class Folder {
  public:
    // mkdtemp replaces the X's in place, so it needs the writable buffer of a local string; path_
    // keeps its own copy of the finished name.
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "bgi-web-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    // The error_code form reports a failed removal without throwing, since an exception leaving a
    // destructor would end the whole test run.
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    // Missing parent folders are made first, so "sub/index.html" works in an empty folder. The
    // unnamed stream closes at the end of its statement, which puts the text on disk before the
    // next call.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(fs::path(path_ + "/" + name).parent_path());
        std::ofstream(path_ + "/" + name, std::ios::binary) << text;
    }
    // A file that can't be opened reads as an empty string, so absence has to be tested with
    // fs::exists.
    std::string read(const std::string& name) const {
        std::ifstream in(path_ + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    std::string path_;
};

TEST(BgiWeb, RequestPathsStayInsideTheSite) {
    Folder site;
    // The only file in the site: "/sub" gets index.html added because sub is a real folder, while
    // "/prog.js" must give a path though no such file exists.
    site.write("sub/index.html", "x");
    const std::string f = site.path();
    // Escapes count as what they decode to: "%2e%2e" is "..", and is refused like the plain form.
    // "%4" is cut short and "%zz" isn't hex, so both are refused.
    struct Case {
        const char* target;
        std::string file; // empty: refused
    } cases[] = {
        {"/", f + "/index.html"},
        {"/prog.js?v=2#x", f + "/prog.js"},
        {"/a%20b.txt", f + "/a b.txt"},
        {"/./prog.wasm", f + "/prog.wasm"},
        {"/sub", f + "/sub/index.html"},
        {"/sub/", f + "/sub/index.html"},
        {"/../etc/passwd", ""},
        {"/sub/../../x", ""},
        {"/%2e%2e/x", ""},
        {"/a%00b", ""},
        {"/a%5c..%5cb", ""},
        {"/bad%4", ""},
        {"/bad%zz", ""},
        {"relative", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bgi::site_file(f, c.target), c.file) << c.target;
    // STREQ compares the characters; EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(bgi::content_type("x/prog.wasm"), "application/wasm");
    EXPECT_STREQ(bgi::content_type("prog.js"), "text/javascript");
    EXPECT_STREQ(bgi::content_type("prog.data"), "application/octet-stream");
}

TEST(BgiWeb, TheBrowserBuildsDescriptionAndItsFaults) {
    Folder dir;
    bgi::WebBuild web;
    std::string error;
    EXPECT_FALSE(bgi::read_web_build(dir.path() + "/bgi-web.txt", &web, &error));
    EXPECT_NE(error.find("cmake --preset web"), std::string::npos) << error;
    dir.write("bad.txt", "compile -O2\nlinker -x\npage /p\n");
    EXPECT_FALSE(bgi::read_web_build(dir.path() + "/bad.txt", &web, &error));
    EXPECT_NE(error.find(":2: not understood: linker -x"), std::string::npos) << error;
    dir.write("good.txt",
              "compile -O2\n\nlink -sPROXY_TO_PTHREAD\nlink /l/lib a.a\npage /p\nfonts /f\n");
    // Starts from an empty description, so nothing left by the failed reads can mix with the lists
    // compared below.
    web = bgi::WebBuild{};
    ASSERT_TRUE(bgi::read_web_build(dir.path() + "/good.txt", &web, &error)) << error;
    EXPECT_EQ(web.compile, std::vector<std::string>{"-O2"});
    // The rest of a link line stays one entry, spaces included: "/l/lib a.a" isn't split.
    EXPECT_EQ(web.link, (std::vector<std::string>{"-sPROXY_TO_PTHREAD", "/l/lib a.a"}));
    EXPECT_EQ(web.page_dir, "/p");
    EXPECT_EQ(web.fonts_dir, "/f");
}

TEST(BgiWeb, WorkersForMainEveryWindowAndThread) {
    EXPECT_EQ(bgi::thread_pool_size({}), 3);
    EXPECT_EQ(bgi::thread_pool_size({"initgraph(&gd, &gm, \"\");"}), 3);
    // The expected counts fit two workers plus one for each window (at least one) and each thread:
    // 2 + 2 + 1 = 5.
    EXPECT_EQ(bgi::thread_pool_size({"initwindow(1, 1); initwindow(2, 2);", "CreateThread("}), 5);
    // Eight threads would make 2 + 1 + 8 = 11 by that sum, but the result stops at 8.
    EXPECT_EQ(bgi::thread_pool_size({std::string(20, ' ') +
                                     "pthread_create pthread_create "
                                     "pthread_create pthread_create pthread_create "
                                     "pthread_create pthread_create pthread_create"}),
              8);
}

TEST(BgiWeb, TheSiteHasTheProgramItsPageAndTheFonts) {
    Folder built, page, fonts, out;
    // Each file holds its own name, so the text found in the site later shows which file was
    // copied.
    for (const char* f : {"prog.js", "prog.wasm", "prog.worker.js"})
        built.write(f, f);
    page.write("index.html", "<title>@TITLE@</title><script data-program=\"@PROGRAM@.js\">");
    page.write("start.js", "start");
    page.write("isolation.js", "sw");
    fonts.write("tarnwick-fonts.js", "loader");
    fonts.write("tarnwick-fonts.txt", "licences");
    // Puts a prog.data in the site folder before any build; the built folder has none, so the file
    // can only be a leftover.
    out.write("site/prog.data", "old assets");
    std::string error;
    const std::string site = out.path() + "/site";
    // A browser build whose fonts are missing makes no site.
    EXPECT_FALSE(
        bgi::make_site(built.path(), "prog", "p", page.path(), fonts.path(), site, &error));
    EXPECT_NE(error.find("tarnwick-fonts.data): build them"), std::string::npos) << error;
    fonts.write("tarnwick-fonts.data", "faces");
    ASSERT_TRUE(bgi::make_site(built.path(), "prog", "a<b & \"c\"", page.path(), fonts.path(), site,
                               &error))
        << error;
    EXPECT_EQ(out.read("site/index.html"),
              "<title>a&lt;b &amp; &quot;c&quot;</title><script data-program=\"prog.js\">");
    EXPECT_EQ(out.read("site/prog.wasm"), "prog.wasm");
    EXPECT_EQ(out.read("site/isolation.js"), "sw");
    EXPECT_EQ(out.read("site/tarnwick-fonts.data"), "faces");
    EXPECT_EQ(out.read("site/tarnwick-fonts.js"), "loader");
    EXPECT_EQ(out.read("site/tarnwick-fonts.txt"), "licences");
    // An older build's assets do not stay behind.
    EXPECT_FALSE(fs::exists(site + "/prog.data"));
    // A plain file stands where the site folder should go, and the error must say so.
    out.write("file", "x");
    EXPECT_FALSE(
        bgi::make_site(built.path(), "prog", "p", page.path(), "", out.path() + "/file", &error));
    EXPECT_NE(error.find("it is a file"), std::string::npos) << error;
}

} // namespace
