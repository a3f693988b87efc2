// The text screen of the DOS display: the console layer's calls are in
// graphics.h; the library tells its hook of windows opening and closing.
#pragma once

#include "graphics.h"

// For window opening and closing: tell the hook on the DOS display.
void BGI__TextScreenWindowOpened(int width, int height);
void BGI__TextScreenWindowClosed();
// Before the page is cleared: the console's pending text drawn first.
void BGI__TextScreenCatchUpNow();
