/* Tarnwick classic: bioskey, the keyboard services of Turbo C's bios.h.
 * bioskey(0) waits for a key and returns its scan code (high byte) and
 * character (low byte); bioskey(1) returns the waiting key without taking
 * it, or 0; bioskey(2) returns the shift flags. */
#ifndef TARNWICK_BIOS_H
#define TARNWICK_BIOS_H

#ifdef __cplusplus
extern "C" {
#endif

int bioskey(int cmd);

#ifdef __cplusplus
}
#endif

#endif
