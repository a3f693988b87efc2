/* Tarnwick classic: Turbo C's process.h (exit, abort, system, getpid). */
#ifndef TARNWICK_PROCESS_H
#define TARNWICK_PROCESS_H

#include <stdlib.h>
#include <unistd.h>

#endif
