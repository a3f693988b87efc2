/* Tarnwick classic: Turbo C's alloc.h. Memory has no segments here, so the
 * far allocation calls are the standard ones. */
#ifndef TARNWICK_ALLOC_H
#define TARNWICK_ALLOC_H

#include <stdlib.h>

#include "dos.h"

#define farmalloc(size) malloc(size)
#define farcalloc(n, size) calloc((n), (size))
#define farrealloc(block, size) realloc((block), (size))
#define farfree(block) free(block)

#ifdef __cplusplus
extern "C" {
#endif
/* The memory still free for the program: the machine's free memory (the
 * near count no more than an unsigned holds). */
TW_API unsigned coreleft(void);
TW_API unsigned long farcoreleft(void);
#ifdef __cplusplus
}
#endif

#endif
