/* Tarnwick classic: Turbo C's process.h (exit, abort, system, getpid), and
 * the Windows toolchains' _beginthread. */
#ifndef TARNWICK_PROCESS_H
#define TARNWICK_PROCESS_H

#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>

#include "tw/export.h"

#ifdef __cplusplus
extern "C" {
#endif
/* The Windows toolchains' thread start: `start_address(arglist)` on a
 * thread of its own; -1 when none could be started. */
TW_API uintptr_t _beginthread(void (*start_address)(void*), unsigned stack_size, void* arglist);
#ifdef __cplusplus
}
#endif

#endif
