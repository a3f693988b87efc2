/* Tarnwick classic: the DOS services of Turbo C programs.
 *
 * int86 serves the mouse functions of interrupt 0x33 (0 reset, 1 show,
 * 2 hide, 3 position and buttons, 4 set position, 5 and 6 press and release
 * counts, 7 and 8 ranges) on the current graphics window, the keyboard
 * functions of interrupt 0x16 (0 and 0x10 read, 1 and 0x11 peek, 2 and 0x12
 * shift state), and the video functions of interrupt 0x10 on conio's text
 * screen (0 text modes, 1 cursor shown or hidden, 2 and 3 cursor position,
 * 6 and 7 scroll, 8 read a character and attribute, 9 and 0x0A write them,
 * 0x0E write as a teletype, 0x0F mode; 0x0C and 0x0D pixels of the current
 * graphics window), and the DOS functions of interrupt 0x21 (intdos):
 * 1, 7 and 8 read a key (1 with echo), 2 writes DL to standard output, 6
 * does either (DL 0xFF reads, the zero flag set when no key waits), 0x0B
 * tells whether a key waits, 0x19 the drive (2, C:), 0x2A the date,
 * 0x2C the time, 0x30 the version (5.0), 0x4C exits with AL. Any other
 * interrupt or function leaves the registers as they were. */
#ifndef TARNWICK_DOS_H
#define TARNWICK_DOS_H

#include <unistd.h>

#include "tarnwick_classic.h"

/* Pointer sizes of 16-bit code mean nothing here. */
#ifndef far
#define far
#endif
#ifndef near
#define near
#endif
#ifndef huge
#define huge
#endif
/* Interrupt handlers are plain functions here. */
#ifndef interrupt
#define interrupt
#endif

/* The registers as 16-bit words and as bytes (little-endian overlay). */
struct WORDREGS {
    unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
    unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
    struct WORDREGS x;
    struct BYTEREGS h;
};
struct SREGS {
    unsigned short es, cs, ss, ds;
};

/* The local time of day and date. */
struct time {
    unsigned char ti_min;
    unsigned char ti_hour;
    unsigned char ti_hund;
    unsigned char ti_sec;
};
struct date {
    int da_year;
    char da_day;
    char da_mon;
};

#ifdef __cplusplus
extern "C" {
#endif

TW_API void gettime(struct time* timep);
/* The C library's time.h (included above) has a getdate of its own. */
#define getdate BGI__getdate
TW_API void getdate(struct date* datep);

/* Local date and time as seconds since 1970 (UTC) and back. */
TW_API long dostounix(struct date* d, struct time* t);
TW_API void unixtodos(long time, struct date* d, struct time* t);

/* The same clock with the names of later compilers. */
struct dostime_t {
    unsigned char hour, minute, second, hsecond;
};
struct dosdate_t {
    unsigned char day, month;
    unsigned int year;
    unsigned char dayofweek; /* 0 is Sunday */
};
TW_API void _dos_gettime(struct dostime_t* t);
TW_API void _dos_getdate(struct dosdate_t* d);

/* Copies *in to *out, serves the interrupt and returns out->x.ax. */
TW_API int int86(int intno, union REGS* in, union REGS* out);
TW_API int int86x(int intno, union REGS* in, union REGS* out, struct SREGS* segs);
TW_API int intdos(union REGS* in, union REGS* out);
TW_API int intdosx(union REGS* in, union REGS* out, struct SREGS* segs);

/* Turbo C's pseudo-registers (_AX = 3; geninterrupt(0x33); x = _CX;):
 * geninterrupt serves them as int86 serves a REGS. */
TW_API extern union REGS BGI__pseudo_registers;
#define _AX BGI__pseudo_registers.x.ax
#define _BX BGI__pseudo_registers.x.bx
#define _CX BGI__pseudo_registers.x.cx
#define _DX BGI__pseudo_registers.x.dx
#define _SI BGI__pseudo_registers.x.si
#define _DI BGI__pseudo_registers.x.di
#define _AL BGI__pseudo_registers.h.al
#define _AH BGI__pseudo_registers.h.ah
#define _BL BGI__pseudo_registers.h.bl
#define _BH BGI__pseudo_registers.h.bh
#define _CL BGI__pseudo_registers.h.cl
#define _CH BGI__pseudo_registers.h.ch
#define _DL BGI__pseudo_registers.h.dl
#define _DH BGI__pseudo_registers.h.dh
TW_API void geninterrupt(int intno);

/* Segment:offset pointers name DOS memory. MK_FP of text memory
 * (0xB800:0000 to 0xBFFF:000F, or from 0xB000:0000 for the monochrome
 * screen) points at conio's text screen as it stood at the program's last
 * conio call: two bytes a cell (a char pointer reaches them; an int has
 * four bytes here, not two), and what the program writes there shows at
 * its next conio call, kbhit or getch, and at exit. Other memory (the BIOS
 * data at 0x0040:0000, say) does not exist here: MK_FP of it, and FP_SEG
 * and FP_OFF, stop the build with a message (MK_FP of a segment known only
 * when the program runs stops it then). */
#define BGI__NO_DOS_MEMORY(name)                                                                   \
    __attribute__((error(name ": DOS memory addresses do not exist on this machine; "              \
                              "use the conio.h or graphics.h calls instead")))
TW_API void* BGI__MK_FP(unsigned segment, unsigned offset) BGI__NO_DOS_MEMORY("MK_FP");
TW_API unsigned BGI__FP_SEG(const volatile void* pointer) BGI__NO_DOS_MEMORY("FP_SEG");
TW_API unsigned BGI__FP_OFF(const volatile void* pointer) BGI__NO_DOS_MEMORY("FP_OFF");
TW_API void* BGI__text_memory(unsigned segment, unsigned offset);
#define MK_FP(segment, offset)                                                                     \
    (__builtin_constant_p(segment) && ((segment) < 0xB000 || (segment) >= 0xC000)                  \
         ? BGI__MK_FP((segment), (offset))                                                         \
         : BGI__text_memory((segment), (offset)))
#define FP_SEG(pointer) BGI__FP_SEG((const volatile void*)(pointer))
#define FP_OFF(pointer) BGI__FP_OFF((const volatile void*)(pointer))

/* DOS memory by segment and offset, where it means something here: text
 * memory at 0xB800:0000 (and 0xB000:0000) is conio's text screen, two
 * bytes a cell as gettext gives them; the BIOS data at 0x0040 keeps the
 * keyboard flags (0x17), the keyboard buffer's head and tail (0x1A and
 * 0x1C, apart while a key waits; moving either empties the buffer), the
 * video mode, columns and cursor (0x49, 0x4A, 0x50), the timer ticks
 * (0x6C, as biostime counts them) and the rows less one (0x84). Writes to
 * the BIOS data change nothing else. Any other address stops the program
 * with a message. */
TW_API int peek(unsigned segment, unsigned offset);
TW_API char peekb(unsigned segment, unsigned offset);
TW_API void poke(unsigned segment, unsigned offset, int value);
TW_API void pokeb(unsigned segment, unsigned offset, char value);

/* I/O ports: the PC speaker (the timer's channel 2 at 0x42 and 0x43, its
 * gate at 0x61) sounds as sound does, the VGA status at 0x3DA shows the
 * vertical retrace in bit 3 seventy times a second, and the VGA colour
 * registers (0x3C7 to 0x3C9, six bits a component) set the colours as
 * setrgbpalette does. Any other port stops the program with a message. */
TW_API unsigned char inportb(int port);
TW_API void outportb(int port, unsigned char value);
TW_API int inport(int port);
TW_API void outport(int port, int value);
TW_API int BGI__inp(unsigned port);
TW_API int BGI__outp(unsigned port, int value);
#define inp(...) BGI__inp(__VA_ARGS__)
#define outp(...) BGI__outp(__VA_ARGS__)

/* Interrupt vectors. The timer's (0x08, and 0x1C, the tick programs
 * hook) call the program's handler 18.2 times a second from a thread of
 * their own until the handler getvect gave back is set again (or NULL);
 * that one, as every handler getvect returns, does nothing. No other
 * interrupt reaches a program here: setvect of one stops it with a
 * message. disable and enable change nothing. */
#ifdef __cplusplus
typedef void (*BGI__interrupt_handler)(...);
#else
typedef void (*BGI__interrupt_handler)();
#endif
TW_API BGI__interrupt_handler getvect(int intno);
TW_API void setvect(int intno, BGI__interrupt_handler isr);
TW_API void disable(void);
TW_API void enable(void);

TW_API void delay(int milliseconds);
/* Turbo C's sleep: what the program wrote shows while it waits. */
TW_API unsigned int BGI__sleep(unsigned int seconds);
TW_API unsigned int sleep(unsigned int seconds) __asm__(BGI__LINK_NAME(BGI__sleep));
/* The PC speaker: a tone of hz until nosound. */
TW_API void sound(unsigned hz);
TW_API void nosound(void);

#ifdef __cplusplus
}
#endif

#endif
