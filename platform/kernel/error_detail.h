// Errors that carry their own text: a failure whose cause the fixed error
// texts cannot tell (which display refused a connection, and why) sets this
// code with a text of its own; FormatMessageA on the same thread gives it.
#pragma once

#include "tw/types.h"

#include <string>

namespace tw::kernel {

// An application-defined code (bit 29 set), never used by the fixed texts.
constexpr DWORD kErrorWithText = 0x20000001;

// Sets the calling thread's last error to kErrorWithText with this text.
void set_last_error_text(const std::string& text);
// The text of the calling thread's last kErrorWithText.
const std::string& last_error_text();

} // namespace tw::kernel
