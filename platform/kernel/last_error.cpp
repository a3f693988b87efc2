#include "tw/kernel.h"

namespace {
// Initial-exec: read by every drawing call, and the library is loaded with
// the program, never opened later.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local DWORD last_error = 0;
} // namespace

DWORD WINAPI tw::GetLastError(void) {
    return last_error;
}
void WINAPI tw::SetLastError(DWORD code) {
    last_error = code;
}
