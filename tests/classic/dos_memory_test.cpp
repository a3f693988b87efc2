// DOS memory, ports and the BIOS and DOS services where they stand in for
// the real ones: text memory as conio's cells, the BIOS data, the VGA
// status and colour registers, interrupts 0x10 and 0x21; anything else
// stops the program.
#include <gtest/gtest.h>

#include <time.h>
#include <unistd.h>

#include <string>

#include "bios.h"
#include "conio.h"
#include "console_input.h"
#include "dos.h"

namespace {

unsigned cell_offset(int x, int y) {
    return static_cast<unsigned>(((y - 1) * 80 + (x - 1)) * 2);
}

void video(unsigned char ah, unsigned char al, unsigned short bx = 0, unsigned short cx = 0,
           unsigned short dx = 0, union REGS* out = nullptr) {
    union REGS r = {};
    r.h.ah = ah;
    r.h.al = al;
    r.x.bx = bx;
    r.x.cx = cx;
    r.x.dx = dx;
    int86(0x10, &r, out ? out : &r);
}

// Standard input that has no key waiting (nor its end), while it lives.
class NoKeys {
  public:
    NoKeys() {
        EXPECT_EQ(pipe(pipe_), 0);
        saved_ = dup(0);
        dup2(pipe_[0], 0);
    }
    ~NoKeys() {
        dup2(saved_, 0);
        for (int fd : {saved_, pipe_[0], pipe_[1]})
            close(fd);
    }

  private:
    int pipe_[2] = {-1, -1}, saved_ = -1;
};

TEST(DosMemory, TextMemoryIsConiosScreen) {
    textmode(C80);
    gotoxy(2, 3);
    textattr(0x1E);
    cprintf("AB");
    EXPECT_EQ(peekb(0xB800, cell_offset(2, 3)), 'A');
    EXPECT_EQ(peekb(0xB800, cell_offset(3, 3) + 1), 0x1E);
    EXPECT_EQ(peek(0xB800, cell_offset(3, 3)), 0x1E42);
    EXPECT_EQ(peekb(0xB000, cell_offset(2, 3)), 'A');         // the monochrome address
    EXPECT_EQ(peekb(0xB7E0, 0x200 + cell_offset(2, 3)), 'A'); // the same byte
    pokeb(0xB800, cell_offset(5, 1), 'z');
    poke(0xB800, cell_offset(6, 1), 0x4F00 | 'y');
    unsigned char cells[4];
    ASSERT_TRUE(gettext(5, 1, 6, 1, cells));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(cells), 4), "z\ay\x4F");
    EXPECT_EQ(peekb(0xB800, 80 * 25 * 2), 0); // past the screen
    pokeb(0xB800, 80 * 25 * 2, 'q');
    textmode(C4350);
    EXPECT_EQ(peekb(0xB800, 80 * 25 * 2), ' ');
    textmode(C80);
}

TEST(DosMemory, FarPointersToTextMemoryMeetConio) {
    textmode(C80);
    char* video = static_cast<char*>(MK_FP(0xB800, 0));
    video[cell_offset(3, 2)] = 'W';
    video[cell_offset(3, 2) + 1] = 0x4E;
    unsigned char cell[2];
    ASSERT_TRUE(gettext(3, 2, 3, 2, cell)); // a conio call takes the writes in
    EXPECT_EQ(cell[0], 'W');
    EXPECT_EQ(cell[1], 0x4E);
    gotoxy(1, 3);
    cprintf("ok"); // and gives conio's text back
    EXPECT_EQ(video[cell_offset(2, 3)], 'k');
    video[cell_offset(80, 25)] = '!';
    EXPECT_EQ(peekb(0xB800, cell_offset(80, 25)), '!');
    EXPECT_EQ(static_cast<char*>(MK_FP(0xB000, 2)), video + 2);
    EXPECT_EQ(static_cast<char*>(MK_FP(0xBFFF, 0x000F)), video + 0x7FFF);
    volatile unsigned segment = 0xA000; // known only when the program runs
    EXPECT_EXIT(MK_FP(segment, 0), testing::ExitedWithCode(1), "MK_FP: DOS memory at A000:0000");
    textmode(C80);
    EXPECT_EQ(video[cell_offset(3, 2)], ' ');
}

TEST(DosMemory, BiosDataFollowsTheScreenKeysAndClock) {
    textmode(C4350);
    EXPECT_EQ(peek(0x40, 0x4A), 80);
    EXPECT_EQ(peekb(0x40, 0x84), 49);
    EXPECT_EQ(peekb(0x40, 0x49), C4350);
    textmode(C40);
    EXPECT_EQ(peek(0x40, 0x4A), 40);
    textmode(C80);
    EXPECT_EQ(peekb(0x40, 0x84), 24);
    window(10, 5, 40, 20);
    gotoxy(3, 2);
    EXPECT_EQ(peek(0x40, 0x50), 0x0500 | 11); // row 5, column 11, from 0
    window(1, 1, 80, 25);
    EXPECT_EQ(peekb(0, 0x417), peekb(0x40, 0x17));

    // Head and tail apart while keys wait; moving the head drops them.
    {
        NoKeys no_keys;
        EXPECT_EQ(peek(0x40, 0x1A), peek(0x40, 0x1C));
        const int keys[] = {'a', 'b'};
        tw::classic::unread(keys, 2);
        EXPECT_NE(peek(0x40, 0x1A), peek(0x40, 0x1C));
        poke(0x40, 0x1A, peek(0x40, 0x1C));
        EXPECT_FALSE(kbhit());
    }

    const long before = biostime(0, 0L);
    const long ticks = static_cast<long>(static_cast<unsigned>(peek(0x40, 0x6C)) & 0xFFFF) |
                       static_cast<long>(peek(0x40, 0x6E) & 0xFFFF) << 16;
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, biostime(0, 0L));
}

TEST(DosMemory, OtherAddressesAndPortsStopTheProgram) {
    EXPECT_EXIT(peekb(0xA000, 0x10), testing::ExitedWithCode(1),
                "peekb: DOS memory at A000:0010 does not exist on this machine");
    EXPECT_EXIT(poke(0x40, 0x13, 640), testing::ExitedWithCode(1), "0040:0013");
    EXPECT_EXIT(outportb(0x378, 0xFF), testing::ExitedWithCode(1),
                "outportb: I/O port 0x378 does not exist");
    EXPECT_EXIT(inp(0x60), testing::ExitedWithCode(1), "inp: I/O port 0x60");
}

TEST(DosPorts, RetraceComesAndGoesAndColourRegistersReadBack) {
    bool in_retrace = false, outside = false;
    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    do {
        (inportb(0x3DA) & 8 ? in_retrace : outside) = true;
        clock_gettime(CLOCK_MONOTONIC, &now);
    } while (!(in_retrace && outside) && now.tv_sec - start.tv_sec < 2);
    EXPECT_TRUE(in_retrace && outside);

    outportb(0x3C7, 20); // brown, as the EGA palette has it
    EXPECT_EQ(inportb(0x3C9), 42);
    EXPECT_EQ(inportb(0x3C9), 21);
    EXPECT_EQ(inportb(0x3C9), 0);
    outportb(0x3C8, 200);
    for (int v : {1, 2, 3, 4, 5, 0x46})
        outportb(0x3C9, static_cast<unsigned char>(v)); // two registers; six bits kept
    outportb(0x3C7, 200);
    for (int v : {1, 2, 3, 4, 5, 6})
        EXPECT_EQ(inportb(0x3C9), v);
}

TEST(DosServices, KeysClockAndExit) {
    NoKeys no_keys;
    const int keys[] = {'a', 'b'};
    tw::classic::unread(keys, 2);
    union REGS r = {};
    r.h.ah = 0x0B;
    intdos(&r, &r);
    EXPECT_EQ(r.h.al, 0xFF);
    r.h.ah = 0x08;
    intdos(&r, &r);
    EXPECT_EQ(r.h.al, 'a');
    r.h.ah = 0x06;
    r.h.dl = 0xFF;
    r.x.flags = 0x40;
    intdos(&r, &r);
    EXPECT_EQ(r.h.al, 'b');
    EXPECT_EQ(r.x.flags & 0x40, 0);
    intdos(&r, &r); // nothing waits now
    EXPECT_EQ(r.h.al, 0);
    EXPECT_EQ(r.x.flags & 0x40, 0x40);

    struct dosdate_t d;
    _dos_getdate(&d);
    r.h.ah = 0x2A;
    int86(0x21, &r, &r);
    EXPECT_EQ(r.x.cx, d.year);
    EXPECT_EQ(r.h.dh, d.month);
    r.h.ah = 0x2C;
    int86(0x21, &r, &r);
    EXPECT_LT(r.h.ch, 24);
    EXPECT_LT(r.h.dl, 100);
    r.x.ax = 0x4C07;
    EXPECT_EXIT(intdos(&r, &r), testing::ExitedWithCode(7), "");
}

TEST(VideoBios, CursorCharactersAndScrolling) {
    textmode(C80);
    video(0x02, 0, 0, 0, 0x0A4E); // row 10, column 78 from 0
    video(0x09, 'x', 0x1F, 4);    // across the row's end, the cursor stays
    union REGS r;
    video(0x03, 0, 0, 0, 0, &r);
    EXPECT_EQ(r.x.dx, 0x0A4E);
    EXPECT_EQ(peek(0xB800, cell_offset(80, 11)), 0x1F00 | 'x');
    EXPECT_EQ(peek(0xB800, cell_offset(2, 12)), 0x1F00 | 'x');
    EXPECT_EQ(peekb(0xB800, cell_offset(3, 12)), ' ');
    video(0x0A, 'y', 0, 1); // the character alone
    video(0x08, 0, 0, 0, 0, &r);
    EXPECT_EQ(r.x.ax, 0x1F00 | 'y');
    video(0x0E, 'T'); // a teletype keeps the cell's attribute and moves on
    EXPECT_EQ(peek(0xB800, cell_offset(79, 11)), 0x1F00 | 'T');
    video(0x03, 0, 0, 0, 0, &r);
    EXPECT_EQ(r.x.dx, 0x0A4F);

    // Rows 11 and 12, columns 1 and 2: up one, a blank of 0x70 below.
    video(0x06, 1, 0x7000, 0x0A00, 0x0B01);
    EXPECT_EQ(peek(0xB800, cell_offset(2, 11)), 0x1F00 | 'x');
    EXPECT_EQ(peek(0xB800, cell_offset(1, 12)), 0x7000 | ' ');
    EXPECT_EQ(peek(0xB800, cell_offset(80, 11)), 0x1F00 | 'x'); // outside the rectangle
    video(0x07, 0, 0x2000, 0x0000, 0xFFFF);                     // all of it, the corner clamped
    EXPECT_EQ(peek(0xB800, cell_offset(80, 25)), 0x2000 | ' ');
    video(0x0F, 0, 0, 0, 0, &r);
    EXPECT_EQ(r.h.al, C80);
    EXPECT_EQ(r.h.ah, 80);
    video(0x00, 1); // 40 columns
    EXPECT_EQ(peek(0x40, 0x4A), 40);
    textmode(C80);
}

} // namespace
