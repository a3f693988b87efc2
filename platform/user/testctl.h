// Internal hooks of the test controls.
#pragma once

#include "tw/types.h"

// The library registers how a BGI window number turns into a window handle
// (null: no such window). Without a resolver no window can be named.
void tw_testctl_set_resolver(HWND (*resolver)(int window));
