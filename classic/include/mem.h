/* Tarnwick classic: Turbo C's mem.h, the memory calls of string.h. */
#ifndef TARNWICK_MEM_H
#define TARNWICK_MEM_H

#include <string.h>

#endif
