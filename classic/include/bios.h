/* Tarnwick classic: bioskey, the keyboard services of Turbo C's bios.h.
 * bioskey(0) waits for a key and returns its scan code (high byte) and
 * character (low byte); bioskey(1) returns the waiting key without taking
 * it, or 0; bioskey(2) returns the shift flags.
 *
 * biostime(0, 0) returns the timer ticks since local midnight, 18.2 a
 * second (1193180 / 65536) as the PC's timer counted them;
 * biostime(1, ticks) makes the count go on from ticks for this program
 * (the system clock is left alone) and returns it. */
#ifndef TARNWICK_BIOS_H
#define TARNWICK_BIOS_H

#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif

TW_API int bioskey(int cmd);
TW_API long biostime(int cmd, long newtime);

/* The same keyboard services under their later names. */
#define _KEYBRD_READ 0
#define _KEYBRD_READY 1
#define _KEYBRD_SHIFTSTATUS 2
#define _NKEYBRD_READ 0x10
#define _NKEYBRD_READY 0x11
#define _NKEYBRD_SHIFTSTATUS 0x12
TW_API unsigned _bios_keybrd(unsigned service);

#ifdef __cplusplus
}
#endif

#endif
