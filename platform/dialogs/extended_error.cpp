/*
 * Keeps one error code per thread, zero until set, for CommDlgExtendedError.
 */
#include "dialogs/extended_error.h"

#include "tw/dialogs.h"

namespace {

thread_local DWORD last_error = 0;

} // namespace

void tw::dialogs::set_error(DWORD code) {
    last_error = code;
}

DWORD WINAPI tw::CommDlgExtendedError(void) {
    return last_error;
}
