// What the test controls need from the library above the platform: it
// registers how a BGI window number turns into a window handle (null: no
// such window). Without a resolver no window can be named.
#pragma once

#include "tw/types.h"

namespace tw::testctl {

void set_resolver(HWND (*resolver)(int window));

} // namespace tw::testctl
