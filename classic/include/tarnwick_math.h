/* Tarnwick classic: math.h without the Bessel functions of the Unix C
 * library (j0, j1, jn, y0, y1, yn), whose names classic programs give their
 * own variables (int x1, y1, x2, y2). The bgi command adds it to programs
 * that include math.h; their own include of it then adds nothing. */
#ifndef TARNWICK_MATH_H
#define TARNWICK_MATH_H

#define j0 BGI__bessel_j0
#define j1 BGI__bessel_j1
#define jn BGI__bessel_jn
#define y0 BGI__bessel_y0
#define y1 BGI__bessel_y1
#define yn BGI__bessel_yn
#include <math.h>
#undef j0
#undef j1
#undef jn
#undef y0
#undef y1
#undef yn

#endif
