/* Tarnwick classic: values.h, the limits of the number types under Turbo C's
 * names. The integer limits are those of this machine's types (int has 32
 * bits here, long as many as a pointer), so MAXINT is INT_MAX; the floating
 * limits are those of IEEE double and float, as before. */
#ifndef TARNWICK_VALUES_H
#define TARNWICK_VALUES_H

#include <float.h>
#include <limits.h>

#define BITSPERBYTE CHAR_BIT
#define BITS(type) (BITSPERBYTE * (int)sizeof(type))
/* The Unix names of the same counts. */
#define CHARBITS BITS(char)
#define SHORTBITS BITS(short)
#define INTBITS BITS(int)
#define LONGBITS BITS(long)
#define PTRBITS BITS(char*)
#define DOUBLEBITS BITS(double)
#define FLOATBITS BITS(float)

#define MAXSHORT SHRT_MAX
#define MAXINT INT_MAX
#define MAXLONG LONG_MAX
#define MINSHORT SHRT_MIN
#define MININT INT_MIN
#define MINLONG LONG_MIN
#define HIBITS SHRT_MIN
#define HIBITI INT_MIN
#define HIBITL LONG_MIN

/* Decimal exponents, as Turbo C counts them (308 for double). */
#define DMAXEXP DBL_MAX_10_EXP
#define FMAXEXP FLT_MAX_10_EXP
#define DMINEXP DBL_MIN_10_EXP
#define FMINEXP FLT_MIN_10_EXP
#define MAXDOUBLE DBL_MAX
/* The same text as math.h's, which may come before or after. */
#ifndef MAXFLOAT
#define MAXFLOAT 3.40282347e+38F
#endif
#define MINDOUBLE DBL_MIN
#define MINFLOAT FLT_MIN

/* The binary layout of IEEE double and float. */
#define DSIGNIF DBL_MANT_DIG
#define FSIGNIF FLT_MANT_DIG
#define DMAXPOWTWO 0x3FF
#define FMAXPOWTWO 0x7F
#define _DEXPLEN 11
#define _FEXPLEN 8
#define _EXPBASE 2
#define _IEEE 1
#define _LENBASE 1
#define HIDDENBIT 1
#define LN_MAXDOUBLE 7.0978e+2
#define LN_MINDOUBLE -7.0840e+2

#endif
