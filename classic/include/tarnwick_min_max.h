/* Tarnwick classic: the max and min macros that Turbo C's stdlib.h gave C
 * programs. The bgi command adds it to C programs that call them without
 * declaring their own. */
#ifndef TARNWICK_MIN_MAX_H
#define TARNWICK_MIN_MAX_H

#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif

#endif
