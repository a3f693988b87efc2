/* Tarnwick classic: Turbo C's mem.h, the memory calls of string.h, and
 * setmem and movmem (overlapping blocks copied whole). */
#ifndef TARNWICK_MEM_H
#define TARNWICK_MEM_H

#include <string.h>

static inline void setmem(void* dest, unsigned length, char value) {
    memset(dest, value, length);
}
static inline void movmem(const void* src, void* dest, unsigned length) {
    memmove(dest, src, length);
}

#endif
