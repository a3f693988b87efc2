// Windows on the display: position, decoration, dragging a window without
// title, and the system menu popup.
#include "session.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <thread>

using namespace e2e;

namespace {

TEST(WindowTest, TitledWindowStandsWhereAskedWithItsClientSize) {
    E2E_REQUIRE_DISPLAY();
    Session s;
    ASSERT_TRUE(s.start_probe(320, 240, "placed", 120, 90));
    Geometry g = s.display->geometry(s.window);
    EXPECT_EQ(g.width, 320);
    EXPECT_EQ(g.height, 240);
    EXPECT_EQ(g.x, 120);
    EXPECT_EQ(g.y, 90);
    // A titled window keeps the window manager's decoration.
    std::vector<uint32_t> motif = s.display->property32(s.window, "_MOTIF_WM_HINTS");
    EXPECT_TRUE(motif.size() < 3 || motif[2] != 0);
}

TEST(WindowTest, UncoveredAreaIsPaintedAgain) {
    E2E_REQUIRE_DISPLAY();
    Session s;
    // The probe draws a white outline round its client area.
    ASSERT_TRUE(s.start_probe(200, 150, "expose", 50, 40));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Picture before = s.display->on_screen(s.window);
    ASSERT_EQ(before.at(0, 75), 0xFFFFFFu);
    // A red window over the left half, then gone: the server keeps no copy
    // of what it hid, so only a repaint brings the outline back.
    xcb_window_t red = s.display->cover(30, 20, 120, 200, 0xFF0000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GT(s.display->on_screen(s.window).count(0xFF0000), 0) << "the cover did not show";
    s.display->destroy(red);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Picture after = s.display->on_screen(s.window);
    EXPECT_EQ(after.count(0xFF0000), 0);
    EXPECT_EQ(after.pixels, before.pixels);
}

TEST(WindowTest, UntitledWindowHasNoDecorationAndMovesByItsFrame) {
    E2E_REQUIRE_DISPLAY();
    Session s;
    ASSERT_TRUE(s.start_probe(200, 100, "", 100, 100));
    std::vector<uint32_t> motif = s.display->property32(s.window, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_TRUE(motif[0] & 2) << "decorations field not set";
    EXPECT_EQ(motif[2], 0u) << "decorations asked for";

    Geometry before = s.display->geometry(s.window);
    // The window's own frame surrounds the client area.
    EXPECT_GT(before.width, 200);
    EXPECT_GT(before.height, 100);
    std::string win = std::to_string(s.window);
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 1 1 mousedown 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_TRUE(xdotool("mousemove_relative -- 40 30"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(xdotool("mousemove_relative -- 20 10 mouseup 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Geometry after = s.display->geometry(s.window);
    EXPECT_EQ(after.x - before.x, 60);
    EXPECT_EQ(after.y - before.y, 40);

    // A press inside the client area does not move it.
    ASSERT_TRUE(xdotool("mousemove --window " + win + " 50 50 mousedown 1"));
    ASSERT_TRUE(xdotool("mousemove_relative -- 30 30 mouseup 1"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    Geometry still = s.display->geometry(s.window);
    EXPECT_EQ(still.x, after.x);
    EXPECT_EQ(still.y, after.y);
}

struct MenuItem {
    unsigned flags = 0, id = 0;
    std::string text;
};

std::vector<MenuItem> read_menu(Session& s) {
    std::vector<MenuItem> items;
    std::string head = s.ask("menu", "menu ");
    int n = head.empty() ? 0 : std::stoi(head.substr(5));
    for (const std::string& line : s.collect("item ", static_cast<size_t>(n))) {
        std::istringstream in(line.substr(5));
        MenuItem it;
        in >> it.flags >> it.id;
        std::getline(in >> std::ws, it.text);
        items.push_back(it);
    }
    return items;
}

// Rows of the popup with black text, as (first row, last row) pairs.
std::vector<std::pair<int, int>> black_bands(const Picture& p) {
    std::vector<std::pair<int, int>> bands;
    bool in_band = false;
    for (int y = 0; y < p.height; y++) {
        bool ink = false;
        for (int x = 0; x < p.width && !ink; x++)
            ink = p.at(x, y) == 0;
        if (ink && !in_band) bands.push_back({y, y});
        if (ink) bands.back().second = y;
        in_band = ink;
    }
    return bands;
}

bool enabled(const MenuItem& it) {
    return (it.flags & 0x803) == 0;
} // not separator/grayed

struct SystemMenuTest : ::testing::Test {
    void SetUp() override {
        E2E_REQUIRE_DISPLAY();
        ASSERT_TRUE(s.start_probe(300, 200, "menu", 10, 10));
        items = read_menu(s);
        ASSERT_GE(items.size(), 6u);
    }
    // Opens the popup with `keys`; its window, or 0.
    xcb_window_t open_with(const std::string& keys) {
        if (!xdotool("key " + keys)) return 0;
        return s.display->wait_for_window("System menu", 3000);
    }
    // Position of the Close item among the enabled items.
    int close_rank() const {
        int rank = 0;
        for (const MenuItem& it : items) {
            if (it.id == 0xF060) return rank;
            rank += enabled(it);
        }
        return -1;
    }
    Session s;
    std::vector<MenuItem> items;
};

TEST_F(SystemMenuTest, AltSpaceShowsEveryItemAndEscapeClosesIt) {
    // The library's items end the menu.
    const char* appended[] = {"Save image as...", "Print 2\" wide...", "Print 4.5\" wide...",
                              "Print 7\" wide..."};
    size_t n = items.size();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(items[n - 5 + i].text, appended[i]);

    xcb_window_t popup = open_with("alt+space");
    ASSERT_NE(popup, 0u) << "no popup opened";
    Picture pic = s.display->picture(popup);
    if (const char* dir = std::getenv("TW_E2E_OUT"))
        pic.save_png(std::string(dir) + "/system-menu.png");
    // Enabled items are black text; the highlighted first one white on blue.
    long count = std::count_if(items.begin(), items.end(), enabled);
    EXPECT_EQ(static_cast<long>(black_bands(pic).size()), count - 1);

    // Escape closes it without a choice; no key reached the program.
    ASSERT_TRUE(xdotool("key Escape"));
    EXPECT_TRUE(s.display->wait_gone("System menu", 3000));
    EXPECT_EQ(s.ask("kbhit", "kbhit"), "kbhit 0");
    EXPECT_FALSE(s.child->wait(200).has_value()) << "the program ended";
}

TEST_F(SystemMenuTest, KeyboardChoiceOfCloseEndsTheProgram) {
    int rank = close_rank();
    ASSERT_GT(rank, 0) << "no Close item after the first";
    ASSERT_NE(open_with("alt+space"), 0u);
    std::string keys;
    for (int i = 0; i < rank; i++)
        keys += " Down";
    ASSERT_TRUE(xdotool("key" + keys + " Return"));
    auto status = s.child->wait(3000);
    ASSERT_TRUE(status.has_value()) << "Close from the menu did not end the program";
    EXPECT_EQ(*status, 0);
}

TEST_F(SystemMenuTest, MenuKeyOpensItAndAClickChoosesClose) {
    int rank = close_rank();
    ASSERT_GT(rank, 0);
    xcb_window_t popup = open_with("Menu");
    ASSERT_NE(popup, 0u) << "the Menu key opened no popup";
    // The Close row: its band among the black ones (the first enabled item
    // is highlighted and has none).
    auto bands = black_bands(s.display->picture(popup));
    ASSERT_GE(static_cast<int>(bands.size()), rank);
    int y = (bands[rank - 1].first + bands[rank - 1].second) / 2;
    ASSERT_TRUE(xdotool("mousemove --window " + std::to_string(popup) + " 20 " + std::to_string(y) +
                        " click 1"));
    auto status = s.child->wait(3000);
    ASSERT_TRUE(status.has_value()) << "clicking Close did not end the program";
    EXPECT_EQ(*status, 0);
}

} // namespace

namespace {

// Rows holding black pixels.
int inked_rows(const Picture& p) {
    int rows = 0;
    for (int y = 0; y < p.height; y++) {
        bool ink = false;
        for (int x = 0; x < p.width && !ink; x++)
            ink = p.at(x, y) == 0;
        rows += ink;
    }
    return rows;
}

TEST(WindowTest, ErrorBoxIsAModalDialogThatAKeyDismisses) {
    E2E_REQUIRE_DISPLAY();
    Session s;
    ASSERT_TRUE(s.start_probe(200, 100, "boxes"));
    s.child->send("errorbox Something went wrong");
    xcb_window_t box = s.display->wait_for_window("Error", 5000);
    ASSERT_NE(box, 0u) << "no message box appeared";
    // Still open: the call has not returned.
    EXPECT_FALSE(s.child->expect("closed", 300).has_value());
    // Text and the OK button's label.
    EXPECT_GT(inked_rows(s.display->picture(box)), 10);
    ASSERT_TRUE(xdotool("key Return"));
    EXPECT_TRUE(s.child->expect("closed", 3000).has_value());
    EXPECT_TRUE(s.display->wait_gone("Error", 3000));

    // With no window left, the next operation shows the box and, once it is
    // dismissed, ends the program with status 0.
    ASSERT_EQ(s.ask("closeall", "ok"), "ok");
    EXPECT_TRUE(s.display->wait_gone("boxes", 3000)) << "closegraph left the window on the screen";
    s.child->send("kbhit");
    box = s.display->wait_for_window("Error", 5000);
    ASSERT_NE(box, 0u);
    s.display->send_delete_window(box);
    auto status = s.child->wait(3000);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
}

} // namespace
