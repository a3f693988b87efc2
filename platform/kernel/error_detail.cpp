/*
 * Keeps one error text per thread, so a failure on one thread cannot replace another's text.
 */
#include "kernel/error_detail.h"

#include "tw/kernel.h"

namespace tw::kernel {

namespace {
thread_local std::string detail;
}

void set_last_error_text(const std::string& text) {
    detail = text;
    SetLastError(kErrorWithText);
}

// The reference is to the live text, which the thread's next set_last_error_text overwrites.
const std::string& last_error_text() {
    return detail;
}

} // namespace tw::kernel
