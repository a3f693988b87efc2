// CommDlgExtendedError's code, kept per thread.
#pragma once

#include "tw/types.h"

namespace tw::dialogs {

void set_error(DWORD code);

} // namespace tw::dialogs
