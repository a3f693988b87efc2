// The vector fonts of the DOS display's stroked BGI fonts, read from the
// installed Hershey font files on first use.
#pragma once

#include "text/stroke_font.h"

// The font of BGI font number `font` (TRIPLEX_FONT to BOLD_FONT), or null for
// other numbers and when its file is missing or malformed: the first time,
// one line on standard error names the file, and text in that font is drawn
// in the bitmap font.
const StrokeFont* BgiStrokeFont(int font);

// Its height in pixels at character size 4, the design size.
int BgiStrokeDesignHeight(int font);

// Reads the font files from `folder` from now on (tests); fonts already read
// are read again.
void SetStrokeFontFolder(const char* folder);
