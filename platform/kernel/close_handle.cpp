/*
 * Closes a handle by its object's kind: waitable kinds go through close_waitable, files leave the
 * table at once, and other live kinds fail with ERROR_INVALID_HANDLE.
 */
#include "kernel/waitable.h"

#include "tw/kernel.h"

using namespace tw;

BOOL WINAPI tw::CloseHandle(HANDLE h) {
    Object* obj = handle_lookup(h, ObjKind::None);
    if (!obj) return FALSE;
    switch (obj->kind) {
    case ObjKind::Thread:
    case ObjKind::Event:
    case ObjKind::Mutex:
        return kernel::close_waitable(h) ? TRUE : FALSE;
    case ObjKind::File:
        return handle_erase(h) ? TRUE : FALSE;
    default:
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
}
