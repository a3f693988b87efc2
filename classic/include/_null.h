/* Tarnwick classic: Turbo C's _null.h, which gives NULL. */
#ifndef TARNWICK_CLASSIC_NULL_H
#define TARNWICK_CLASSIC_NULL_H

#include <stddef.h>

#endif
