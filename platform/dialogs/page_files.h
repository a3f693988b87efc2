// The page's file picker and downloads (platform/backend/web/page.js), called
// from the program's threads. Each shows a box over the page and returns at
// once; the page stores 1 (chosen) or 2 (cancelled) at `answer` and wakes its
// waiter (futex), with the chosen file's name at `name` (`size` bytes).
#pragma once

#include <cstdint>

extern "C" {
// A file chosen in the browser's picker, copied into the page's file system
// under /picked/. `accept`: the picker's types (".bmp,.png"), empty for all.
void tw_page_pick_file(const char* title, const char* accept, char* name, int size,
                       int32_t* answer);
// A name for a download: the page downloads /downloads/NAME when the program
// closes it after writing.
void tw_page_save_file(const char* title, const char* initial, char* name, int size,
                       int32_t* answer);
}
