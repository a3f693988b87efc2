/*
 * Registers a handler through on_fork_child, refusing a null one.
 */
#include "os/fork.h"

#include "tw/kernel.h"

BOOL WINAPI tw::TwOnForkChild(void (*handler)(void)) {
    if (!handler) return FALSE;
    tw::os::on_fork_child(handler);
    return TRUE;
}
