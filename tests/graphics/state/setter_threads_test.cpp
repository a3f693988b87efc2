// Drawing settings changed by one thread while another draws with them and
// reads them back: each reader sees the settings of one call, never a mix.
#include <thread>
#include <vector>

#include "draw_window.h"

namespace {

// Pairs a setter with a reader that can recognise a mix. For that, set must derive its values from
// i so that they stay tied to one another, and use must test that tie without knowing which i was
// last.
struct SetterCase {
    const char* what;
    void (*set)(int i);
    // Draws with the settings and reads them back; false for a mix.
    bool (*use)(int i);
};

const SetterCase cases[] = {
    {"setcolor", [](int i) { setcolor(i % 2 ? RED : BLUE); },
     [](int i) {
         const int y = i % 100;
         line(0, y, 10, y);
         const int drawn = getpixel(5, y), color = getcolor();
         return (drawn == RED || drawn == BLUE || drawn == WHITE) &&
                (color == RED || color == BLUE || color == WHITE);
     }},
    {"setlinestyle",
     [](int i) {
         const int style = i % 4;
         // Pattern and thickness both follow from the style: style 2 goes with 0x1002 and 3. Any
         // other combination comes from two calls.
         setlinestyle(style, 0x1000 + style, style + 1);
     },
     [](int i) {
         line(0, i % 100, 50, i % 100);
         linesettingstype ls;
         getlinesettings(&ls);
         return ls.upattern == 0x1000u + ls.linestyle && ls.thickness == ls.linestyle + 1;
     }},
    {"settextstyle",
     [](int i) {
         const int font = i % 5;
         settextstyle(font, HORIZ_DIR, font + 1);
     },
     [](int i) {
         outtextxy(i % 50, 10, "Ab");
         textwidth("Ab");
         textsettingstype ts;
         gettextsettings(&ts);
         return ts.charsize == ts.font + 1;
     }},
    {"setfillstyle",
     [](int i) { setfillstyle(i % 2 ? SOLID_FILL : HATCH_FILL, i % 2 ? RED : GREEN); },
     [](int i) {
         bar(0, 0, 20 + i % 20, 20);
         fillsettingstype fs;
         getfillsettings(&fs);
         // Solid goes with red and hatch with green, so solid green or hatched red is a mix.
         return (fs.pattern == SOLID_FILL) == (fs.color != GREEN);
     }},
    {"arc",
     [](int i) {
         const int c = 20 + i % 50;
         arc(c, c, 0, 90, 10);
     },
     [](int) {
         arccoordstype a;
         getarccoords(&a);
         // An arc from 0 degrees with radius 10 starts 10 to the right of its centre: centre (25,
         // 25) gives a start of (35, 25). Coordinates from two arcs break one of the three
         // equations.
         return a.x == a.y && a.xstart == a.x + 10 && a.ystart == a.y;
     }},
    {"setviewport",
     [](int i) {
         const int v = i % 40;
         setviewport(v, v, v + 50, v + 60, 1);
     },
     [](int i) {
         putpixel(i % 30, 5, YELLOW);
         viewporttype vp;
         getviewsettings(&vp);
         // The sizes 50 and 60 are fixed while the corner moves, so edges taken from two calls do
         // not fit together.
         return vp.left == vp.top && vp.right == vp.left + 50 && vp.bottom == vp.top + 60;
     }},
};

using SetterThreads = DrawWindow;

TEST_F(SetterThreads, ReadersSeeTheSettingsOfOneCall) {
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.what);
        graphdefaults();
        c.set(0); // the first use sees a value of the case
        int mixed = 0;
        // The setter thread does not touch mixed, so the counter needs no lock.
        std::thread setter([&] {
            for (int i = 0; i < 300; ++i)
                c.set(i);
        });
        for (int i = 0; i < 300; ++i)
            mixed += c.use(i) ? 0 : 1;
        // The thread refers to c, so it must end before the loop moves on to the next case.
        setter.join();
        EXPECT_EQ(mixed, 0);
    }
}

} // namespace

// Threads drawing on one window take turns: with a short time limit on the
// lock, a thread that released it and takes it again at once must not keep
// the others waiting until their calls give up (each would draw nothing).
TEST_F(SetterThreads, ThreadsDrawingOnOneWindowAllGetTheirTurn) {
    const DWORD timeout = BGI__LockTimeoutMs.exchange(200);
    struct Restore {
        DWORD ms;
        ~Restore() { BGI__LockTimeoutMs = ms; }
    } restore{timeout};
    constexpr int kThreads = 4, kRows = 25;
    const int colors[kThreads] = {RED, GREEN, BLUE, YELLOW};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &colors] {
            for (int pass = 0; pass < 8; ++pass)
                for (int y = t * kRows; y < (t + 1) * kRows; ++y)
                    for (int x = 0; x < 100; ++x)
                        putpixel(x, y, colors[t]);
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(CountPage(0, BGI__Colors[colors[t]], 0, t * kRows, 100, (t + 1) * kRows),
                  100 * kRows)
            << "thread " << t;
}
