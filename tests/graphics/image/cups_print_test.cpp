// Printing through a real CUPS server with a cups-pdf queue, started by
// scripts/cups/start.sh (the tests skip without it): the PDF that comes out
// has the title as text and the visual page at its place and size.
#include "print_window.h"

#include "pdf_tools.h"
#include "print/cups_printers.h"
#include "print/destinations.h"

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <unistd.h>
#include <set>
#include <thread>

namespace {

// Quadrants of the visual page, top-left, top-right, bottom-left, bottom-right.
const uint32_t kQuadrants[4] = {0xFF0000, 0x00C000, 0x0000FF, 0xFFD000};

class CupsPrint : public PrintWindow {
  protected:
    void SetUp() override {
        const char* server = std::getenv("CUPS_SERVER");
        const std::string saved = server ? server : "";
        PrintWindow::SetUp();
        if (saved.empty())
            unsetenv("CUPS_SERVER");
        else
            setenv("CUPS_SERVER", saved.c_str(), 1);
        const char* dir = std::getenv("TW_CUPS_PDF_DIR");
        const char* printer = std::getenv("TW_CUPS_PRINTER");
        if (!dir || !printer) GTEST_SKIP() << "no private CUPS server (scripts/cups/start.sh)";
        if (!twt::have_pdf_tools()) GTEST_SKIP() << "poppler-utils not installed";
        dir_ = dir;
        printer_ = printer;
        seen_ = Files();
    }

    // A window whose visual page 0 shows four quadrants and whose active
    // page 1 is grey.
    int OpenQuadrants(const char* title) {
        const int window = initwindow(640, 480, title);
        setactivepage(1);
        setbkcolor(COLOR(0x80, 0x80, 0x80));
        cleardevice();
        setactivepage(0);
        for (int q = 0; q < 4; ++q) {
            const uint32_t c = kQuadrants[q];
            setfillstyle(SOLID_FILL, COLOR(c >> 16, (c >> 8) & 0xFF, c & 0xFF));
            bar((q % 2) * 320, (q / 2) * 240, (q % 2) * 320 + 320, (q / 2) * 240 + 240);
        }
        setactivepage(1);
        return window;
    }

    std::set<std::string> Files() const {
        std::set<std::string> names;
        if (DIR* d = opendir(dir_.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name).size() > 4) names.insert(e->d_name);
            closedir(d);
        }
        return names;
    }

    // The PDF of the job just printed, once the server has finished it.
    std::string NextPdf() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            cups_job_t* jobs = nullptr;
            const int active =
                cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer_.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
            cupsFreeJobs(active, jobs);
            if (active == 0) {
                for (const std::string& f : Files())
                    if (!seen_.count(f)) {
                        seen_.insert(f);
                        return dir_ + "/" + f;
                    }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

    static bool Near(uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
        return true;
    }

    // At 100 dpi: the picture's box below `top` and its quadrants' colours.
    void ExpectPicture(const std::string& pdf, int left, int top, int width, int height) {
        twt::Raster r;
        ASSERT_TRUE(twt::pdf_raster(pdf, 100, &r)) << pdf;
        twt::Raster below = r;
        for (int y = 0; y < top - 3; ++y)
            for (int x = 0; x < r.width; ++x)
                below.pixels[static_cast<size_t>(y) * r.width + x] = 0xFFFFFF;
        int box[4];
        ASSERT_TRUE(twt::ink_box(below, box));
        EXPECT_NEAR(box[0], left, 1);
        EXPECT_NEAR(box[1], top, 1);
        EXPECT_NEAR(box[2] - box[0], width, 2);
        EXPECT_NEAR(box[3] - box[1], height, 2);
        for (int q = 0; q < 4; ++q) {
            const int x = left + width / 4 + (q % 2) * width / 2;
            const int y = top + height / 4 + (q / 2) * height / 2;
            EXPECT_TRUE(Near(r.at(x, y), kQuadrants[q]))
                << "quadrant " << q << ": " << std::hex << r.at(x, y);
        }
    }

    std::string dir_, printer_;
    std::set<std::string> seen_;
};

TEST_F(CupsPrint, SevenInchesWideBelowTheTitle) {
    OpenQuadrants("Round trip");
    // The first call asks CUPS for its default printer, then shows the dialog.
    twtest_answer_next_print_dialog(printer_.c_str());
    printimage(NULL, 7.0, 0.75, 0.75, 0, 0, INT_MAX, INT_MAX, false, NULL);
    twtest_dialog d{};
    ASSERT_EQ(twtest_dialog_get(0, &d), 1);
    EXPECT_EQ(std::string(d.printer), printer_); // the server's default
    const std::string pdf = NextPdf();
    ASSERT_FALSE(pdf.empty()) << "no PDF in " << dir_;
    EXPECT_NE(twt::pdf_text(pdf).find("Round trip"), std::string::npos);
    ExpectPicture(pdf, 75, 100, 700, 525);
}

TEST_F(CupsPrint, MenuCommandsPrintTwoAndFourAndAHalfInches) {
    const int own = OpenQuadrants("Menu");
    initwindow(100, 80, "Other"); // the current window is another one
    const struct {
        unsigned command;
        int width;
    } commands[] = {{1, 200}, {2, 450}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        twtest_answer_next_print_dialog(printer_.c_str());
        SendMessageA(Hwnd(own), WM_SYSCOMMAND, c.command, 0);
        const std::string pdf = NextPdf();
        ASSERT_FALSE(pdf.empty()) << "no PDF in " << dir_;
        EXPECT_NE(twt::pdf_text(pdf).find("Menu"), std::string::npos);
        ExpectPicture(pdf, 75, 100, c.width, c.width * 3 / 4);
    }
}

// A stale default printer in ~/.cups/lpoptions gives way to the server's
// own default; a server that is gone is named as gone, not its printer.
TEST_F(CupsPrint, AStaleDefaultGivesWayAndAGoneServerIsSaidAsGone) {
    const std::string home = dir_ + "/home-" + std::to_string(getpid());
    ASSERT_EQ(system(("mkdir -p '" + home + "/.cups'").c_str()), 0);
    std::ofstream(home + "/.cups/lpoptions") << "Default ghost\n";
    const char* saved_home = std::getenv("HOME");
    const std::string saved = saved_home ? saved_home : "";
    setenv("HOME", home.c_str(), 1);
    tw::print::Destinations d = tw::print::list_destinations();
    setenv("HOME", saved.c_str(), 1);
    system(("rm -rf '" + home + "'").c_str());
    EXPECT_NE(std::find(d.names.begin(), d.names.end(), printer_), d.names.end());
    if (d.default_name.empty())
        EXPECT_EQ(d.why, "the default printer \"ghost\" set in ~/.cups/lpoptions does not exist; "
                         "choose another with lpoptions -d");
    else
        EXPECT_EQ(d.default_name, printer_);

    cupsSetServer("/nonexistent/gone.sock");
    std::string why;
    EXPECT_FALSE(tw::print::cups_print_pdf(printer_, "Gone", "%PDF-1.4", &why));
    cupsSetServer(nullptr);
    EXPECT_EQ(why,
              "no CUPS server answers at /nonexistent/gone.sock (it is not running, or is gone)");
}

} // namespace
