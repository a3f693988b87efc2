#include <climits>
#include <future>

#include "draw_window.h"
#include "window/dos_display.h"

namespace {

constexpr int kMax = INT_MAX, kMin = INT_MIN;

struct AbsurdCase {
    const char* what;
    std::function<void()> run;
};

// Whether another thread can take the window's lock: no operation may leave
// it held. The wait covers a paint of the window thread in progress.
bool LockIsFree(DrawLock& lock) {
    return std::async(std::launch::async,
                      [&lock] {
                          if (!lock.lock_for(2000)) return false;
                          lock.unlock();
                          return true;
                      })
        .get();
}

using AbsurdArguments = DrawWindow;

// The cases, on the current window; `window` for the final idle wait.
void FinishWithoutHarm(WindowData* (*wd)(), int window) {
    static int far_points[] = {kMin, kMin, kMax, kMin, kMax, kMax, kMin, kMax, 0, 0};
    const AbsurdCase cases[] = {
        {"lines",
         [] {
             line(kMin, kMin, kMax, kMax);
             line(kMax, 0, kMin, 0);
             rectangle(kMin, kMin, kMax, kMax);
             rectangle(kMax, kMax, kMin, kMin);
             setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
             line(kMin, kMin, kMax, kMax);
             line(kMax, kMax, kMax, kMax);
             rectangle(kMin, kMin, kMax, kMax);
             rectangle(kMax, kMax, kMax, kMax);
             bar3d(kMin, kMin, kMax, kMax, kMax, 1);
         }},
        {"relative lines",
         [] {
             moveto(kMax, kMax);
             lineto(kMin, kMin);
             linerel(kMin, kMin);
             linerel(kMin, kMin);
             moverel(kMax, kMax);
             moverel(kMax, kMax);
             linerel(kMax, kMax);
         }},
        {"pixels",
         [] {
             putpixel(kMax, kMax, RED);
             putpixel(kMin, kMin, kMin);
             getpixel(kMin, kMax);
             getdisplaycolor(kMin);
         }},
        {"curves",
         [] {
             circle(0, 0, kMax);
             circle(kMax, kMax, kMax);
             circle(80, 60, kMin);
             circle(80, 60, -5);
             arc(80, 60, kMin, kMax, kMax);
             arc(kMin, kMax, 0, 360, kMax);
             ellipse(80, 60, 0, 360, kMax, 1);
             ellipse(kMin, kMin, kMax, kMin, kMax, kMax);
         }},
        {"filled",
         [] {
             bar(kMin, kMin, kMax, kMax);
             bar(kMax, kMax, kMin, kMin);
             bar3d(kMin, kMin, kMax, kMax, kMax, 1);
             bar3d(0, 0, 10, 10, kMin, 1);
             bar3d(kMax, kMax, kMax, kMax, kMax, 1);
             fillellipse(80, 60, kMax, kMax);
             fillellipse(80, 60, -kMax, 3);
             pieslice(80, 60, kMin, kMax, kMax);
             sector(kMax, kMin, 0, 180, kMax, kMax);
             sector(80, 60, 45, 45, kMin, kMin);
             fillpoly(5, far_points);
             drawpoly(5, far_points);
             fillpoly(kMin, far_points);
             floodfill(kMax, kMin, WHITE);
             floodfill(80, 60, WHITE);
         }},
        {"wide pens",
         [] {
             setlinestyle(SOLID_LINE, 0, 1000000);
             line(0, 0, 159, 119);
             circle(80, 60, 30);
             rectangle(kMin, kMin, kMax, kMax);
             arc(80, 60, 0, 270, kMax);
             setlinestyle(DASHED_LINE, 0, kMax);
             line(kMin, 0, kMax, 119);
             pieslice(80, 60, 0, 300, 50);
             setlinestyle(USERBIT_LINE, 0xFFFFFFFF, kMin);
             line(0, 0, 159, 119);
             bar3d(10, 10, 100, 100, 30, 1);
         }},
        {"far viewports",
         [] {
             setviewport(kMin, kMin, kMax, kMax, 1);
             cleardevice();
             clearviewport();
             circle(0, 0, kMax);
             putpixel(0, 0, RED);
             setviewport(kMax, kMax, kMin, kMin, 1);
             cleardevice();
             clearviewport();
             line(kMin, kMin, kMax, kMax);
             setviewport(kMin, 0, kMin, 0, 0);
             clearviewport();
             getdisplaycolor(RED);
             floodfill(0, 0, RED);
         }},
        {"settings",
         [] {
             setfillstyle(kMax, kMax);
             setfillstyle(kMin, kMin);
             setlinestyle(kMin, kMax, 0);
             setwritemode(kMin);
             setcolor(kMin);
             setbkcolor(kMax);
             delay(kMin);
         }},
    };
    for (const AbsurdCase& c : cases) {
        graphdefaults();
        c.run();
        EXPECT_TRUE(LockIsFree(wd()->dc_mutex)) << c.what;
        graphdefaults();
        putpixel(5, 5, YELLOW);
        EXPECT_EQ(getpixel(5, 5), YELLOW) << c.what;
    }
    EXPECT_TRUE(twtest_wait_idle(window, 5000));
}

TEST_F(AbsurdArguments, FinishWithoutHarmAndLeaveTheWindowUsable) {
    FinishWithoutHarm([] { return BGI__GetWindowDataPtr(); }, window_);
}

// The DOS display's own ways of drawing (inclusive lines and bars, thick
// lines side by side, the palette) take the same arguments.
TEST_F(AbsurdArguments, FinishWithoutHarmOnTheDosDisplayToo) {
    closegraph(window_);
    set_dos_display(true);
    Open(false);
    FinishWithoutHarm([] { return BGI__GetWindowDataPtr(); }, window_);
    setpalette(kMax, kMin);
    setrgbpalette(kMin, kMax, kMin, kMax);
    closegraph(window_);
    window_ = -1;
    set_dos_display(false);
}

} // namespace

namespace {

// Another thread holds the lock past the wait's limit: the operations give
// up without drawing, without releasing a lock they do not hold, and work
// again once the lock is free.
TEST_F(AbsurdArguments, ALockThatCannotBeHadSkipsTheOperation) {
    const DWORD timeout = BGI__LockTimeoutMs.exchange(100);
    struct Restore {
        DWORD ms;
        ~Restore() { BGI__LockTimeoutMs = ms; }
    } restore{timeout};
    DrawLock& mutex = wd()->dc_mutex;
    HANDLE taken = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    auto holder = std::async(std::launch::async, [&mutex, taken, done] {
        mutex.lock_for(INFINITE);
        SetEvent(taken);
        WaitForSingleObject(done, 30000);
        mutex.unlock();
    });
    ASSERT_EQ(WaitForSingleObject(taken, 5000), WAIT_OBJECT_0);
    putpixel(5, 5, RED);
    setfillstyle(SOLID_FILL, GREEN);
    SetEvent(done);
    holder.get();

    EXPECT_TRUE(LockIsFree(mutex));
    EXPECT_EQ(getpixel(5, 5), BLACK);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.color, WHITE) << "the fill settings stay as they were";
    putpixel(5, 5, RED);
    EXPECT_EQ(getpixel(5, 5), RED);
    CloseHandle(taken);
    CloseHandle(done);
}

} // namespace
