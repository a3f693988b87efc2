// int86: the mouse services of interrupt 0x33 against injected mouse input,
// the keyboard services of interrupt 0x16 against injected keys.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "bios.h"
#include "dos.h"
#include "graphics.h"
#include "tarnwick_test.h"

namespace {

// A fixture that opens a headless 320 x 200 window for each test and closes it afterwards. The
// tests inject mouse and key events into that window through the twtest_ functions, usually let
// them settle, then ask for the result through int86 or bioskey and compare registers. Cursor
// position, press counts and waiting keys carry over from one call to the next, so the order of
// calls within a test matters.
class Int86 : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes before initwindow, so that the window opens on the headless screen.
        twtest_use_headless();
        window_ = initwindow(320, 200, "int86");
        // A fatal failure in SetUp makes gtest skip the test body, so no test injects input into a
        // window that did not open.
        ASSERT_GE(window_, 0);
    }
    void TearDown() override { closegraph(ALL_WINDOWS); }

    // Calls function `ax` of the mouse with cx and dx.
    union REGS mouse(unsigned short ax, unsigned short bx = 0, unsigned short cx = 0,
                     unsigned short dx = 0) {
        union REGS in, out;
        // Zeroes the whole union, so that flags and registers without a parameter here do not hold
        // stack garbage.
        memset(&in, 0, sizeof in);
        in.x.ax = ax;
        in.x.bx = bx;
        in.x.cx = cx;
        in.x.dx = dx;
        int86(0x33, &in, &out);
        // Returned by value, so a test can write mouse(3).x.cx; each such expression issues a new
        // interrupt.
        return out;
    }
    void settle() { twtest_wait_idle(window_, 2000); }

    int window_ = -1;
};

TEST_F(Int86, ResetReportsADriverWithThreeButtonsAndCentresTheCursor) {
    const union REGS r = mouse(0);
    // Function 0 answers 0xFFFF in ax for an installed driver and the button count in bx. The
    // centre of 320 x 200 is 160,100.
    EXPECT_EQ(r.x.ax, 0xFFFF);
    EXPECT_EQ(r.x.bx, 3);
    const union REGS p = mouse(3);
    EXPECT_EQ(p.x.cx, 160);
    EXPECT_EQ(p.x.dx, 100);
    EXPECT_EQ(p.x.bx, 0);
}

TEST_F(Int86, PositionAndButtonsFollowTheMouse) {
    mouse(0);
    // The rows build on each other, as held buttons accumulate. The mask has left as 1, right as 2
    // and middle as 4: left then right gives 3, releasing left leaves 2, adding middle gives 6,
    // releasing right leaves 4.
    const struct {
        int button; // -1: a move only
        int down, x, y;
        unsigned short buttons;
    } steps[] = {
        {-1, 0, 30, 40, 0},
        {TWTEST_LEFT, 1, 31, 41, 1},
        {TWTEST_RIGHT, 1, 32, 42, 3},
        {TWTEST_LEFT, 0, 33, 43, 2},
        {TWTEST_MIDDLE, 1, 5, 6, 6},
        {TWTEST_RIGHT, 0, 7, 8, 4},
        {TWTEST_MIDDLE, 0, 319, 199, 0},
    };
    for (const auto& s : steps) {
        if (s.button < 0)
            twtest_mouse_move(window_, s.x, s.y);
        else
            twtest_mouse_button(window_, s.button, s.down, s.x, s.y);
        settle();
        const union REGS r = mouse(3);
        EXPECT_EQ(r.x.cx, s.x);
        EXPECT_EQ(r.x.dx, s.y);
        // x differs in each row, so printing it tells which step failed.
        EXPECT_EQ(r.x.bx, s.buttons) << s.x;
    }
}

TEST_F(Int86, SetPositionHoldsUntilTheMouseMovesAndRangesClamp) {
    mouse(0);
    twtest_mouse_move(window_, 10, 10);
    settle();
    // Function 4 places the cursor without any mouse event; the next injected move, to 12,11,
    // takes over again.
    mouse(4, 0, 200, 150);
    EXPECT_EQ(mouse(3).x.cx, 200);
    EXPECT_EQ(mouse(3).x.dx, 150);
    twtest_mouse_move(window_, 12, 11);
    settle();
    EXPECT_EQ(mouse(3).x.cx, 12);
    mouse(7, 0, 100, 50); // reversed limits are swapped
    // The cursor stands at 12,11 when the limits arrive. Columns 50 to 100 push x up to 50 and
    // rows 20 to 30 push y up to 20, with no mouse movement needed.
    mouse(8, 0, 20, 30);
    const union REGS r = mouse(3);
    EXPECT_EQ(r.x.cx, 50);
    EXPECT_EQ(r.x.dx, 20);
}

TEST_F(Int86, PressAndReleaseCounts) {
    mouse(0);
    twtest_click(window_, TWTEST_LEFT, 40, 50);
    settle();
    // Function 5 takes the button in bx and returns its presses since the last such call, with the
    // place of the last one. Reading clears the count, so the second call gives 0.
    union REGS r = mouse(5, 0);
    EXPECT_EQ(r.x.bx, 1);
    EXPECT_EQ(r.x.cx, 40);
    EXPECT_EQ(r.x.dx, 50);
    r = mouse(5, 0);
    EXPECT_EQ(r.x.bx, 0);
    EXPECT_EQ(r.x.cx, 40); // the last press stays
    // Releases have a count of their own, which reading the presses has not cleared.
    r = mouse(6, 0);
    EXPECT_EQ(r.x.bx, 1);
    EXPECT_EQ(mouse(5, 1).x.bx, 0);
}

// An unserved call leaves the registers but sets the carry, as a failed
// DOS or BIOS call did, and says so once per interrupt and function.
TEST_F(Int86, UnservedInterruptsAndFunctionsSetTheCarryAndSaySoOnce) {
    // The message names the function by ah, so 0x3D00 reads 0x3D, but for interrupt 0x33 by the
    // whole of ax. Each row is a different pair of interrupt and function, so each is due its own
    // message.
    const struct {
        int intno;
        unsigned short ax;
        const char* said;
    } cases[] = {{0x21, 0x3D00, "interrupt 0x21 function 0x3D"},
                 {0x10, 0x1A00, "interrupt 0x10 function 0x1A"},
                 {0x33, 0x0024, "interrupt 0x33 function 0x24"},
                 {0x33, 0xFFFF, "interrupt 0x33 function 0xFFFF"},
                 {0x16, 0x0500, "interrupt 0x16 function 0x5"},
                 {-1, 0, "interrupt 0xFFFFFFFF"},
                 {0x1000, 3, "interrupt 0x1000 function 0x0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        for (int round = 0; round < 2; ++round) {
            union REGS in, out;
            // A pattern in every byte makes any register that the call alters or fails to copy
            // show up in the memcmp below.
            memset(&in, 0x5A, sizeof in);
            in.x.ax = c.ax;
            in.x.flags = 0x5A5A & ~1;
            memset(&out, 0, sizeof out);
            testing::internal::CaptureStderr();
            EXPECT_EQ(int86(c.intno, &in, &out), c.ax);
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(out.x.cflag, 1);
            EXPECT_EQ(out.x.flags, 0x5A5A | 1);
            // The carry and flags are meant to differ, so they are put back before the unions are
            // compared whole.
            out.x.cflag = in.x.cflag;
            out.x.flags = in.x.flags;
            EXPECT_EQ(0, memcmp(&in, &out, sizeof in));
            if (round == 0)
                EXPECT_NE(said.find(std::string("int86: ") + c.said), std::string::npos) << said;
            else
                EXPECT_EQ(said, "");
        }
    }
    // A served call clears the carry it was given.
    union REGS in, out;
    memset(&in, 0, sizeof in);
    in.h.ah = 0x30; // the DOS version
    // The carry is set in both places it is kept, so that a call leaving either alone would be
    // caught.
    in.x.cflag = 1;
    in.x.flags = 1;
    int86(0x21, &in, &out);
    EXPECT_EQ(out.x.cflag, 0);
    EXPECT_EQ(out.x.flags & 1, 0);
    EXPECT_EQ(int86(0x33, NULL, NULL), 0);
}

TEST_F(Int86, KeyboardServicesReadAndPeekKeys) {
    twtest_key_press(window_, 0x70 /* F1 */, -1);
    twtest_key_press(window_, 'A', 'a');
    twtest_key_press(window_, 0x1B, 27);
    settle();
    union REGS in, out;
    memset(&in, 0, sizeof in);
    // Function 1 peeks: the zero flag, 0x40, is clear when a key waits. ax holds the scan code in
    // its high byte and the character in its low one, so F1, which has no character, reads 0x3B00
    // and 'a' reads 0x1E61.
    in.h.ah = 0x01;
    int86(0x16, &in, &out);
    EXPECT_EQ(out.x.flags & 0x40, 0); // a key waits
    EXPECT_EQ(out.x.ax, 0x3B00);
    in.h.ah = 0x00;
    int86(0x16, &in, &out);
    EXPECT_EQ(out.x.ax, 0x3B00); // the peeked key is still there
    EXPECT_EQ(out.h.ah, 59);
    EXPECT_EQ(out.h.al, 0);
    int86(0x16, &in, &out);
    EXPECT_EQ(out.x.ax, 0x1E61);
    in.h.ah = 0x10;
    int86(0x16, &in, &out);
    EXPECT_EQ(out.x.ax, 0x011B);
    in.h.ah = 0x11;
    // Cleared first, so that a zero flag seen afterwards can only come from the call.
    in.x.flags = 0;
    int86(0x16, &in, &out);
    EXPECT_NE(out.x.flags & 0x40, 0); // nothing waits
    EXPECT_EQ(kbhit(), 0);
}

TEST_F(Int86, BioskeyReadsPeeksAndReportsShifts) {
    EXPECT_EQ(bioskey(1), 0);
    twtest_key_press(window_, 0x26 /* up */, -1);
    twtest_key_press(window_, 0x0D, 13);
    settle();
    // Command 1 peeks and command 0 takes the key, so the same code comes twice before Enter,
    // 0x1C0D, is reached.
    EXPECT_EQ(bioskey(1), 0x4800);
    EXPECT_EQ(bioskey(0), 0x4800);
    EXPECT_EQ(bioskey(0), 0x1C0D);
    EXPECT_EQ(bioskey(1), 0);
    EXPECT_EQ(bioskey(0x11), 0); // the enhanced keyboard's peek, as the plain one
    EXPECT_EQ(_bios_keybrd(_NKEYBRD_READY), 0u);
    twtest_key_press(window_, 'A', 'a');
    settle();
    EXPECT_EQ(bioskey(0x11), 0x1E61);
    EXPECT_EQ(_bios_keybrd(_KEYBRD_READ), 0x1E61u);
    twtest_key_down(window_, 0xA1 /* right shift */, -1, 0);
    // Only the low four bits are compared, as the high ones report lock states; bit 0 is the right
    // shift.
    EXPECT_EQ(bioskey(2) & 0x0F, 0x01);
    EXPECT_EQ(bioskey(0x12) & 0x0F, 0x01);
    twtest_key_up(window_, 0xA1);
    EXPECT_EQ(bioskey(7), 0);
    EXPECT_EQ(bioskey(0x111), 0);
}

TEST_F(Int86, ShiftFlags) {
    twtest_key_down(window_, 0xA0 /* left shift */, -1, 0);
    twtest_key_down(window_, 0xA2 /* left control */, -1, 0);
    settle();
    union REGS in, out;
    memset(&in, 0, sizeof in);
    in.h.ah = 0x02;
    int86(0x16, &in, &out);
    // Left shift is bit 1 and control bit 2, together 6; both drop once the keys are released.
    EXPECT_EQ(out.h.al & 0x0F, 0x02 | 0x04);
    twtest_key_up(window_, 0xA0);
    twtest_key_up(window_, 0xA2);
    settle();
    int86(0x16, &in, &out);
    EXPECT_EQ(out.h.al & 0x0F, 0);
}

} // namespace
