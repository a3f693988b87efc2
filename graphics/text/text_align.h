// Text alignment of the page drawing contexts, shared by the settings and the
// output operations.
#pragma once

#include "window/window_data.h"

// Alignment flags for the window's direction and justification: the axes swap
// for turned text. Justification values outside the tables count as the
// defaults (LEFT_TEXT, TOP_TEXT).
UINT TextAlignFlags(const WindowData& wd);

// Applies the flags, plus TA_UPDATECP when `update_cp`, to all four pages.
// The caller holds dc_mutex.
void ApplyTextAlign(const WindowData& wd, bool update_cp);

// Text output needs update-position state `state` (1 for outtext, 0 for
// outtextxy): switches the pages to it when they carry the other one. The
// caller holds dc_mutex.
void EnsureTextAlignState(WindowData& wd, int state);
